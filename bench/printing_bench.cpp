// The two printouts of the 1,000-student class (4 terms of 5 categories of 10 assignments)
// written as PDF at the printer's 1,200 dpi: a class summary of 35 students over the ten
// assignments of a category (3 pages), and the student printout of every student for one
// category (blocks of 18 lines, 6 students a page).

#include "largedocument.h"
#include "printoutjob.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

PrintoutData printout(const CQuillaneDoc &doc, int students, std::vector<unsigned> items)
{
    PrintoutData data;
    data.cls = doc.classRecord();
    data.term = doc.currentTerm();
    data.group = doc.currentGroup();
    for (int s = 0; s < students; ++s)
        data.students.push_back(s);
    data.items = std::move(items);
    return data;
}

void writePdf(benchmark::State &state, PrintoutJob::Kind kind, const PrintoutData &data)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        QPdfWriter writer(dir.filePath(QStringLiteral("printout.pdf")));
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        PrintoutJob job(kind, data);
        job.paint(writer);
        state.counters["pages"] = job.plan().pages;
    }
    state.counters["pdf_kB"] =
        static_cast<double>(QFileInfo(dir.filePath(QStringLiteral("printout.pdf"))).size()) / 1024;
}

void classSummary35(benchmark::State &state)
{
    auto doc = openLargeGradebook(QStringLiteral("quillane-printing-bench.QL2"));
    writePdf(state, PrintoutJob::Kind::ClassSummary,
             printout(*doc, 35, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}
BENCHMARK(classSummary35)->Unit(benchmark::kMillisecond);

void studentPrintout1000(benchmark::State &state)
{
    auto doc = openLargeGradebook(QStringLiteral("quillane-printing-bench.QL2"));
    doc->selectLevel(2, 0);
    writePdf(state, PrintoutJob::Kind::StudentSummary, printout(*doc, 1000, {3}));
}
BENCHMARK(studentPrintout1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
