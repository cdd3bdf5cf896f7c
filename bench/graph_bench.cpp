// One frame of each graph type, drawn into a 1024 × 700 image as the window would show it,
// for 30 and for 200 students over 10 items (marks spread from 0 to 100).

#include "graphpainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace
{

GraphInput graph(int students, int type)
{
    GraphInput input;
    input.type = type;
    input.matrix.rows = students;
    input.matrix.columns = 10;
    for (int s = 0; s < students; ++s) {
        input.studentNames.append(QStringLiteral("Student %1").arg(s + 1));
        for (int i = 0; i < 10; ++i)
            input.matrix.values.push_back((s * 37 + i * 11) % 101);
    }
    for (int i = 0; i < 10; ++i)
        input.itemNames.append(QStringLiteral("Assignment %1").arg(i + 1));
    return input;
}

void drawGraph(benchmark::State &state)
{
    const GraphInput input =
        graph(static_cast<int>(state.range(1)), static_cast<int>(state.range(0)));
    QImage image(1024, 700, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        paintGraph(painter, image.rect(), input);
    }
}
BENCHMARK(drawGraph)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {30, 200}})
    ->ArgNames({"type", "students"})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
