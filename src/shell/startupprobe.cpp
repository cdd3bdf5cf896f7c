#include "startupprobe.h"

#include "cnewgradebookdlg.h"
#include "ctipdlg.h"
#include "installpaths.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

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
        if (event->type() == QEvent::Show && qobject_cast<CNewGradebookDlg *>(watched)) {
            // Where the installed files were found, so that an installation can be checked.
            std::printf("chooser shown\ntips: %s\nmanual: %s\ntemplates: %s\n",
                        qPrintable(CTipDlg::tipsFilePath()),
                        qPrintable(InstallPaths::dataPath(QStringLiteral("help/index.html"))),
                        qPrintable(InstallPaths::dataPath(QStringLiteral("templates"))));
            std::fflush(stdout);
            ::_exit(0); // at once: the benchmark measures start-up, not shut-down
        }
        return false;
    }
};
} // namespace

void installStartupProbe()
{
    if (!std::getenv("QUILLANE_STARTUP_PROBE"))
        return;
    QCoreApplication::instance()->installEventFilter(new Probe);
}
