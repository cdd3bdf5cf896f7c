/*
 * Builds the dialog that shows the program's icon, name and version, what it does, and a button
 * that opens the maker's address in the desktop's browser. All of it is set up in the constructor;
 * the caller only has to run the dialog. The child widgets belong to the dialog and go with it.
 */
#include "tfrmabout.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

TfrmAbout::TfrmAbout(const QString &makerAddress, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("About Renovane"));
    auto *icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(48, 48));
    auto *name = new QLabel(QStringLiteral("<b>Renovane</b>"), this);
    auto *version = new QLabel(tr("<b>Version %1</b>").arg(QStringLiteral("1.2.0")), this);
    auto *disclaimer = new QLabel(
        tr("Renovane looks for a newer version of its product, downloads it, and installs it only "
           "when its signature and checksum prove that it comes from the product's makers."),
        this);
    disclaimer->setWordWrap(true);
    auto *maker = new QPushButton(makerAddress, this);
    // The address is captured as a copy, because the constructor's reference may no longer be
    // valid when the button is clicked.
    connect(maker, &QPushButton::clicked, this,
            [makerAddress] { QDesktopServices::openUrl(QUrl(makerAddress)); });
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    // The casts give the list a single element type; a QLabel pointer would not do where other
    // widgets join it.
    for (QWidget *w : {static_cast<QWidget *>(icon), static_cast<QWidget *>(name),
                       static_cast<QWidget *>(version)})
        layout->addWidget(w, 0, Qt::AlignHCenter);
    layout->addWidget(disclaimer);
    layout->addWidget(maker);
    layout->addWidget(buttons);
    // With the width fixed, the wrapped text decides how tall the dialog becomes.
    setFixedWidth(340);
}
