#pragma once

#include <QDialog>
#include <QStringList>

class QTimer;
class QuillaneSettings;

// The credits, rolling up endlessly on black.
class CCreditsDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CCreditsDlg(const QuillaneSettings &settings, QWidget *parent = nullptr);

    // Each line ends in its style code: line feed the title, tab a divider, anything else plain.
    const QStringList &lines() const { return m_lines; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStringList m_lines;
    QWidget *m_area;
    QTimer *m_timer;
    int m_scrolled = 0;
};
