/*
 * Lays out three captioned links and a Done button that closes the dialog. The constructor reads
 * the settings and keeps no reference to them. The links open themselves through CHyperLink;
 * m_links lists them in the order of the rows, while the dialog owns them as their parent.
 */
#include "cinternetdlg.h"

#include "chyperlink.h"
#include "clinelabel.h"
#include "cregionbutton.h"
#include "quillanesettings.h"

#include <QLabel>
#include <QVBoxLayout>

CInternetDlg::CInternetDlg(const QuillaneSettings &settings, QWidget *parent)
    : QDialog(parent),
      // A green dark enough for the white caption to read at 7:1 while pressed or pointed at.
      m_done(new CRegionButton(tr("Done"), CRegionButton::ellipse(63, 31), this, 2,
                               {QColor(), QColor(0, 100, 0), QColor(0, 100, 0), QColor()}))
{
    setWindowTitle(tr("Internet"));
    auto *layout = new QVBoxLayout(this);
    const std::pair<QString, QString> rows[] = {
        {tr("Visit the Quillane homepage"), settings.homePage()},
        {tr("Look for an update!"), settings.updatePage()},
        {tr("Send me some feedback!"), QStringLiteral("mailto:") + settings.authorEmail()}};
    for (const auto &[caption, target] : rows) {
        layout->addWidget(new CLineLabel(caption, this));
        // The empty text makes CHyperLink show the target itself, for the last row with its
        // "mailto:".
        auto *link = new CHyperLink(QString(), target, this);
        m_links.append(link);
        layout->addWidget(link, 0, Qt::AlignHCenter);
        layout->addSpacing(6);
    }
    auto *thanks = new QLabel(tr("Thank You for using Quillane"), this);
    thanks->setAlignment(Qt::AlignCenter);
    layout->addWidget(thanks);
    layout->addWidget(m_done, 0, Qt::AlignHCenter);
    // The links can take the focus as well, so Done is given it for the start.
    m_done->setFocus();
    connect(m_done, &CRegionButton::clicked, this, &QDialog::accept);
}
