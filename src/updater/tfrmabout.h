/*
 * A dialog that gets the maker's address when it is constructed.
 */
#pragma once

#include <QDialog>

// "About Renovane".
class TfrmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAbout(const QString &makerAddress, QWidget *parent = nullptr);
};
