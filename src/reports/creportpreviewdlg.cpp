#include "creportpreviewdlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

CReportPreviewDlg::CReportPreviewDlg(const QString &student, const QString &html, int reports,
                                     QWidget *parent)
    : QDialog(parent), m_browser(new QTextBrowser(this))
{
    setWindowTitle(tr("Report Preview"));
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
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *send = buttons->addButton(tr("&Send"), QDialogButtonBox::AcceptRole);
    send->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_browser, 1);
    layout->addWidget(buttons);
    resize(640, 520);
}
