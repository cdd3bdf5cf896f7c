// The editor on a large class, offscreen: the time from opening the file to the first
// painted grid, and every step of scrolling the grid from top to bottom.
// Usage: editor_bench [STUDENTS]

#include "cquillanedoc.h"
#include "cquillaneview.h"
#include "filestorage.h"
#include "gradebookformat.h"
#include "gradegrid.h"
#include "quillanesettings.h"
#include "samplegradebook.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Scrolls the grid a wheel step (three rows) at a time, painting after each step.
void scrollThrough(CQuillaneView &view, const char *level)
{
    QScrollBar *bar = view.grid()->verticalScrollBar();
    bar->setValue(0);
    view.grid()->viewport()->repaint();
    std::vector<double> steps;
    QElapsedTimer timer;
    while (bar->value() < bar->maximum()) {
        timer.start();
        bar->setValue(bar->value() + 3 * bar->singleStep());
        view.grid()->viewport()->repaint();
        steps.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(steps.begin(), steps.end());
    double total = 0;
    for (double s : steps)
        total += s;
    std::printf("scroll %-9s %zu steps: mean %.2f ms, median %.2f ms, max %.2f ms\n", level,
                steps.size(), total / steps.size(), steps[steps.size() / 2], steps.back());
}

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int students = argc > 1 ? std::atoi(argv[1]) : 1000;
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("large.QL2"));
    SampleShape shape{
        .students = students, .terms = 4, .categories = 5, .assignments = 10, .attendanceDates = 0};
    std::string error;
    saveFileSafely(file.toStdString(), writeGradebook(makeSampleGradebook(shape)), false, error);
    QuillaneSettings settings(folder.filePath(QStringLiteral("settings.ini")));
    settings.setAutoSaveMinutes(0);

    QElapsedTimer timer;
    timer.start();
    CQuillaneDoc doc;
    doc.OnOpenDocument(file);
    const double opened = timer.nsecsElapsed() / 1e6;
    CQuillaneView view(&doc, settings);
    view.resize(1280, 760);
    view.show();
    settle(); // the posted re-sort and column rebuild
    view.grid()->viewport()->repaint();
    const double painted = timer.nsecsElapsed() / 1e6;
    std::printf("%d students: file read %.1f ms, first painted grid %.1f ms after the start\n",
                students, opened, painted);

    scrollThrough(view, "year");
    view.termsList()->setCurrentRow(2);
    settle();
    scrollThrough(view, "term");
    view.categoryList()->setCurrentRow(3);
    settle();
    scrollThrough(view, "category");
    return 0;
}
