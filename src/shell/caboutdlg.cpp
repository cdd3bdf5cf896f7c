/*
 * Builds the About dialog from top to bottom in its constructor and paints the product name
 * itself. The layout starts with an empty strip and paintEvent draws into it, so the two have to
 * agree on its height. The links are CHyperLink labels that open themselves. The Credits button
 * passes the settings reference kept in m_settings on to CCreditsDlg, so the settings must outlive
 * this dialog.
 */
#include "caboutdlg.h"

#include "ccreditsdlg.h"
#include "chyperlink.h"
#include "clinelabel.h"
#include "contrast.h"
#include "help.h"
#include "quillanesettings.h"
#include "userinteraction.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(const QuillaneSettings &settings, QWidget *parent)
    : QDialog(parent), m_settings(settings)
{
    setWindowTitle(tr("About Quillane"));
    auto *layout = new QVBoxLayout(this);
    // paintEvent draws between 10 and 50 pixels from the top, plus one for the shifted light copy;
    // this space keeps the icon below that.
    layout->addSpacing(56); // the painted title
    auto *icon = new QLabel(this);
    icon->setPixmap(
        QIcon(QStringLiteral(":/icons/hicolor/scalable/apps/quillane.svg")).pixmap(64, 64));
    icon->setAlignment(Qt::AlignCenter);
    icon->setAccessibleName(tr("Quillane"));
    layout->addWidget(icon);
    // QStringLiteral needs a string literal, so the macro must expand to quoted text.
    auto *version =
        new CLineLabel(tr("Quillane Version %1").arg(QStringLiteral(QUILLANE_SHORT_VERSION)), this);
    version->setAlignment(Qt::AlignCenter);
    layout->addWidget(version);
    // Free software: the licence's name, and its text on the web.
    auto *licence =
        new CHyperLink(tr("License GPLv3+: GNU GPL version 3 or later"),
                       QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html"), this);
    licence->setObjectName(QStringLiteral("licenseLink"));
    layout->addWidget(licence, 0, Qt::AlignHCenter);
    auto *mail = new CHyperLink(tr("Email: %1").arg(settings.authorName()),
                                QStringLiteral("mailto:") + settings.authorEmail(), this);
    auto *home = new CHyperLink(settings.homePage(), settings.homePage(), this);
    mail->setObjectName(QStringLiteral("mailLink"));
    home->setObjectName(QStringLiteral("homeLink"));
    layout->addWidget(mail, 0, Qt::AlignHCenter);
    layout->addWidget(home, 0, Qt::AlignHCenter);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Help, this);
    // An ActionRole button sends neither accepted nor helpRequested, so it needs its own clicked
    // connection, and pressing it leaves this dialog open.
    QPushButton *credits = buttons->addButton(tr("&Credits"), QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [] { openHelp(); });
    connect(credits, &QPushButton::clicked, this, [this] {
        CCreditsDlg dialog(m_settings, this);
        UserInteraction::current().runDialog(dialog);
    });
    layout->addWidget(buttons);
    setMinimumWidth(380);
}

void CAboutDlg::paintEvent(QPaintEvent *)
{
    // The product name, embossed, centred 10 pixels below the top.
    QPainter painter(this);
    QFont title(QStringLiteral("Verdana"));
    title.setPixelSize(25);
    title.setBold(true);
    title.setItalic(true);
    painter.setFont(title);
    // The width is read at each painting, so the name stays centred when the dialog is resized.
    const QRect area(0, 10, width(), 40);
    // The light copy goes first, one pixel right and down; the face drawn after it leaves just its
    // edge to be seen.
    painter.setPen(palette().color(QPalette::Light));
    painter.drawText(area.translated(1, 1), Qt::AlignHCenter | Qt::AlignTop,
                     QStringLiteral("Quillane"));
    // The face of the letters reads on any desktop colour.
    painter.setPen(
        readableColour(palette().color(QPalette::Dark), palette().color(QPalette::Window)));
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Quillane"));
}
