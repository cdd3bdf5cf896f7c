/*
 * Shows one report's HTML under a heading that names the student and the number of reports, with
 * Send and Cancel below. It sends nothing itself: sendReports runs it before asking for the
 * password and goes on only when it is accepted.
 */
#include "creportpreviewdlg.h"

#include "dialogbuttons.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

CReportPreviewDlg::CReportPreviewDlg(const QString &student, const QString &html, int reports,
                                     QWidget *parent)
    : QDialog(parent), m_browser(new QTextBrowser(this))
{
    setWindowTitle(tr("Report Preview"));
    // tr fills in %n first, then arg puts the student's name in place of %1.
    auto *heading = new QLabel(
        (reports == 1 ? tr("The report of %1 as its recipients will receive it. Send 1 report?")
                      : tr("The report of %1 as its recipients will receive it. Send %n reports?",
                           nullptr, reports))
            .arg(student),
        this);
    heading->setWordWrap(true);
    // The report as the mail carries it; links and pictures from outside are not fetched.
    m_browser->setOpenLinks(false);
    m_browser->setHtml(html);
    m_browser->setAccessibleName(tr("Report of %1").arg(student));
    QDialogButtonBox *buttons = sendCancelButtons(this, tr("&Send"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_browser, 1);
    layout->addWidget(buttons);
    resize(640, 520);
}
