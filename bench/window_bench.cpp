// How long the window is busy with each everyday step on a large class, offscreen, on the real
// widgets: from the input (keys, a list click, a command) until the grid or the dialog has
// been painted again. Each step runs several times; the median and the longest are printed.
// Usage: window_bench [STUDENTS] [REPEATS] [STEP]   (STEP: only the steps whose name holds it)

#include "bulkcommands.h"
#include "cattendancedlg.h"
#include "clipboardstream.h"
#include "cquillanedoc.h"
#include "cquillaneview.h"
#include "cstudentpropertiesdlg.h"
#include "filestorage.h"
#include "gradebookformat.h"
#include "gradegrid.h"
#include "gradegridmodel.h"
#include "quillanesettings.h"
#include "samplegradebook.h"
#include "scriptedinteraction.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace
{

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

class Bench
{
public:
    Bench(CQuillaneDoc &doc, CQuillaneView &view, int repeats, std::string only)
        : m_doc(doc), m_view(view), m_repeats(repeats), m_only(std::move(only))
    {
    }

    // Times `step` (after `prepare`, which is not timed) as often as asked, each time until
    // the events it posted have run, the grid's repaint among them (once, as in the window).
    void measure(const char *name, const std::function<void(int)> &step,
                 const std::function<void(int)> &prepare = {})
    {
        if (std::string(name).find(m_only) == std::string::npos)
            return;
        std::vector<double> times;
        QElapsedTimer timer;
        for (int i = 0; i < m_repeats; ++i) {
            if (prepare)
                prepare(i);
            settle();
            timer.start();
            step(i);
            settle();
            times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
        std::sort(times.begin(), times.end());
        std::printf("%-46s median %6.2f ms  max %6.2f ms  (%d runs)\n", name,
                    times[times.size() / 2], times.back(), m_repeats);
    }

    void typeMarks()
    {
        const auto prepare = [this](int i) {
            const QModelIndex index = m_view.gridModel()->index(i * 7 % 900, 4 + i % 10);
            m_view.grid()->scrollTo(index);
            settle();
            QTest::mouseClick(m_view.grid()->viewport(), Qt::LeftButton, {},
                              m_view.grid()->visualRect(index).center());
        };
        measure(
            "typing a mark and leaving the row", [](int) { typeAndLeave(); }, prepare);
        measure("undo of a typed mark", [this](int) { m_view.onUndo(); });
        measure("redo of it", [this](int) { m_view.onRedo(); });
    }

    void switchLevels()
    {
        measure("switching the term",
                [this](int i) { m_view.termsList()->setCurrentRow(1 + i % 4); });
        m_view.termsList()->setCurrentRow(2);
        settle();
        measure("switching the category",
                [this](int i) { m_view.categoryList()->setCurrentRow(1 + i % 5); });
        measure("sorting (the eight orders in turn)", [this](int i) { m_view.onSort(1 + i % 8); });
        m_view.onSort(0);
    }

    void openDialogs(QuillaneSettings &settings)
    {
        measure("opening Student Properties", [&](int i) {
            CStudentPropertiesDlg dialog(
                m_doc, settings, [] {}, i, &m_view);
            dialog.show();
            dialog.repaint();
        });
        measure("opening Attendance", [&](int) {
            CAttendanceDlg dialog(m_doc, &m_view);
            dialog.show();
            dialog.repaint();
        });
    }

    void pasteColumns()
    {
        m_view.categoryList()->setCurrentRow(3);
        settle();
        const std::string block = encodeAssignments(*m_doc.classRecord(), 2, 3, 0, 9);
        auto *data = new QMimeData;
        data->setData(QString::fromLatin1(BulkCommands::clipboardFormat),
                      QByteArray(block.data(), static_cast<qsizetype>(block.size())));
        QApplication::clipboard()->setMimeData(data);
        measure(
            "pasting 10 columns of 1,000 students", [this](int) { m_view.bulk().paste(); },
            [this](int i) {
                if (i > 0)
                    m_view.onUndo(); // back to 10 columns, so that each paste is the same
            });
    }

private:
    static void typeAndLeave()
    {
        for (const char key : {'8', '7'})
            QTest::keyClick(QApplication::focusWidget(), key);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    }

    CQuillaneDoc &m_doc;
    CQuillaneView &m_view;
    int m_repeats;
    std::string m_only;
};

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int students = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("large.QL2"));
    const SampleShape shape{.students = students,
                            .terms = 4,
                            .categories = 5,
                            .assignments = 10,
                            .attendanceDates = 20};
    std::string error;
    saveFileSafely(file.toStdString(), writeGradebook(makeSampleGradebook(shape)), false, error);
    QuillaneSettings settings(folder.filePath(QStringLiteral("settings.ini")));
    settings.setAutoSaveMinutes(0);
    ScriptedInteraction answers; // no question is expected; any would be answered No

    CQuillaneDoc doc;
    doc.OnOpenDocument(file);
    CQuillaneView view(&doc, settings);
    view.resize(1280, 760);
    view.show();
    QApplication::setActiveWindow(&view);
    settle();
    view.termsList()->setCurrentRow(2);
    settle();
    view.categoryList()->setCurrentRow(3);
    settle();

    std::printf("%d students, 4 terms of 5 categories of 10 assignments, 20 attendance dates\n",
                students);
    Bench bench(doc, view, repeats, argc > 3 ? argv[3] : "");
    bench.typeMarks();
    bench.switchLevels();
    bench.openDialogs(settings);
    bench.pasteColumns();
    return 0;
}
