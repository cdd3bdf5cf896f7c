#pragma once

#include <QDialog>

class QTextBrowser;

// The first report of an e-mail run as its parents will receive it, before anything is sent:
// Send goes on, Cancel sends nothing.
class CReportPreviewDlg : public QDialog
{
    Q_OBJECT
public:
    CReportPreviewDlg(const QString &student, const QString &html, int reports,
                      QWidget *parent = nullptr);
    QTextBrowser *browser() const { return m_browser; }

private:
    QTextBrowser *m_browser;
};
