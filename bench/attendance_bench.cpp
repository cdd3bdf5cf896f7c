// The attendance dialog on a large class, offscreen: from constructing the dialog to its first
// painted grid, for 1,000 students with 200 attendance dates.

#include "cattendancedlg.h"
#include "cquillanedoc.h"
#include "filestorage.h"
#include "gradebookformat.h"
#include "samplegradebook.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QElapsedTimer>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

// Each of the ten runs builds a new dialog over the same document and stops the clock before that
// dialog is destroyed, so teardown is not timed.
int main(int argc, char *argv[])
{
    // A platform already set in the environment wins. This has to come before QApplication, which
    // picks its platform plugin when constructed.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString file = dir.filePath("large.QL2");
    SampleShape shape{
        .students = 1000, .terms = 4, .categories = 5, .assignments = 10, .attendanceDates = 200};
    std::string error;
    saveFileSafely(file.toStdString(), writeGradebook(makeSampleGradebook(shape)), false, error);
    CQuillaneDoc doc;
    doc.OnOpenDocument(file);

    std::vector<double> runs;
    for (int run = 0; run < 10; ++run) {
        QElapsedTimer timer;
        timer.start();
        CAttendanceDlg dialog(doc);
        dialog.show();
        // repaint() paints at once instead of posting an event, so no event loop is needed before
        // the clock is read.
        dialog.grid()->viewport()->repaint();
        runs.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(runs.begin(), runs.end());
    // With ten sorted runs, index 10 / 2 = 5 is the sixth fastest.
    std::printf("attendance dialog, 1,000 students, 200 dates: first painted grid min %.1f ms, "
                "median %.1f ms\n",
                runs.front(), runs[runs.size() / 2]);
    return 0;
}
