#include "startupprobe.h"

#include "cnewgradebookdlg.h"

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
            std::printf("chooser shown\n");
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
