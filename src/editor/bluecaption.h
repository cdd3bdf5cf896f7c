#pragma once

class QLabel;
class QString;
class QWidget;

// The white-on-blue captions of the editor's lists and of the statistics.
QLabel *blueCaption(const QString &text, QWidget *parent);
