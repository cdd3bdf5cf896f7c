/*
 * Shows the manual through a replaceable opener, by default the desktop's program, and falls back
 * to a text browser window when that opener returns false. The opener and the pointer to the
 * window are function-local statics, so the whole program shares one of each. Links clicked in the
 * window come back through the same opener when they are not local files, while existing local
 * pages load in place.
 */
#include "help.h"

#include "desktopopener.h"
#include "installpaths.h"
#include "screenroom.h"
#include "translations.h"
#include "userinteraction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace
{
QString manualPath()
{
    return Translations::localisedDataPath(QStringLiteral("help/%1/index.html"),
                                           QStringLiteral("help/index.html"));
}

// Returned by reference so that setHelpUrlOpener can replace the function that both openHelp and
// the link handler call.
std::function<bool(const QUrl &)> &urlOpener()
{
    static std::function<bool(const QUrl &)> opener = DesktopOpener::open;
    return opener;
}

// Escape closes the help window, as it closes every other window of Quillane.
class EscapeCloses : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only a bare Escape matches: Shift+Escape, for example, goes on to the browser.
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape &&
            static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
            static_cast<QWidget *>(watched)->close();
            return true;
        }
        return false;
    }
};

// The QPointer turns null when the closed window is deleted, so the next request builds a new one
// instead of using a dangling pointer.
QPointer<QTextBrowser> &window()
{
    static QPointer<QTextBrowser> browser;
    return browser;
}

void showInOwnWindow(const QString &page)
{
    QPointer<QTextBrowser> &browser = window();
    if (!browser) {
        browser = new QTextBrowser; // a window of its own; it deletes itself when closed
        browser->setAttribute(Qt::WA_DeleteOnClose);
        browser->setWindowTitle(QCoreApplication::translate("Help", "Quillane Help"));
        // Otherwise the browser would follow links itself, before the handler below has checked
        // the target.
        browser->setOpenLinks(false);
        browser->installEventFilter(new EscapeCloses(browser));
        browser->resize(withinScreen(*browser, QSize(760, 600)));
        QObject::connect(browser, &QTextBrowser::anchorClicked, browser, [](const QUrl &link) {
            QTextBrowser *b = window();
            const QUrl target = b->source().resolved(link);
            if (!target.isLocalFile()) {
                if (!urlOpener()(target)) // an address on the web
                    UserInteraction::current().tell(
                        QCoreApplication::translate(
                            "Help",
                            "No program on this desktop opens web addresses, so \"%1\" could "
                            "not be opened.")
                            .arg(target.toString()));
            } else if (!QFileInfo::exists(target.toLocalFile())) {
                UserInteraction::current().tell(
                    QCoreApplication::translate("Help", "The help page \"%1\" is missing.")
                        .arg(target.toLocalFile()));
            } else {
                b->setSource(target);
            }
        });
    }
    // Also runs for a window already open, which goes back to the requested page and comes to the
    // front.
    browser->setSource(QUrl::fromLocalFile(page));
    browser->show();
    browser->raise();
    browser->activateWindow();
}
} // namespace

void setHelpUrlOpener(std::function<bool(const QUrl &)> opener)
{
    // The function must not be empty, since calling an empty std::function throws.
    urlOpener() = std::move(opener);
}

QTextBrowser *helpWindow()
{
    return window();
}

void openHelp()
{
    const QString path = manualPath();
    if (path.isEmpty()) {
        UserInteraction::current().tell(
            QCoreApplication::translate("Help",
                                        "The Quillane manual is missing: \"%1\" does not exist.")
                .arg(InstallPaths::dataFolders().constFirst() +
                     QStringLiteral("/help/index.html")));
        return;
    }
    if (!urlOpener()(QUrl::fromLocalFile(path)))
        showInOwnWindow(path); // no browser on this desktop
}
