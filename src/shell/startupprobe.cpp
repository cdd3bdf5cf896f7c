#include "startupprobe.h"

#include "cnewgradebookdlg.h"
#include "cstartpage.h"
#include "ctipdlg.h"
#include "gradegrid.h"
#include "installpaths.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace
{
class Probe : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A gradebook named on the command line: the first painted grid of its students.
        if (event->type() == QEvent::Paint && watched->parent() &&
            qobject_cast<GradeGrid *>(watched->parent()) &&
            static_cast<GradeGrid *>(watched->parent())->viewport() == watched) {
            watched->removeEventFilter(this);
            QCoreApplication::instance()->removeEventFilter(this);
            // After this paint: the event is delivered first, then the program ends.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    std::printf("grid painted after %lld ms\n",
                                static_cast<long long>(m_clock.elapsed()));
                    std::fflush(stdout);
                    ::_exit(0);
                },
                Qt::QueuedConnection);
            return false;
        }
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox *>(watched)) {
            // A question before the start page (the update question): named, so that an
            // installation can be checked for asking it or not.
            std::printf("question shown: %s\n",
                        qPrintable(static_cast<QMessageBox *>(watched)->text().simplified()));
            std::fflush(stdout);
            ::_exit(0);
        }
        const bool startPage = qobject_cast<CStartPage *>(watched) != nullptr;
        if (event->type() == QEvent::Show &&
            (startPage || qobject_cast<CNewGradebookDlg *>(watched))) {
            // Where the installed files were found, so that an installation can be checked.
            std::printf("%s shown\ntips: %s\nmanual: %s\ntemplates: %s\n",
                        startPage ? "start page" : "chooser", qPrintable(CTipDlg::tipsFilePath()),
                        qPrintable(InstallPaths::dataPath(QStringLiteral("help/index.html"))),
                        qPrintable(InstallPaths::dataPath(QStringLiteral("templates"))));
            std::fflush(stdout);
            ::_exit(0); // at once: the benchmark measures start-up, not shut-down
        }
        return false;
    }

    QElapsedTimer m_clock;
};
} // namespace

void installStartupProbe()
{
    if (!std::getenv("QUILLANE_STARTUP_PROBE"))
        return;
    auto *probe = new Probe;
    probe->m_clock.start();
    QCoreApplication::instance()->installEventFilter(probe);
}
