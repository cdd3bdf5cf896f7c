// One frame of each graph type, drawn into a 1024 × 700 image as the window would show it
// (legend, shortened names and the texts kept for tool tips), for a class of 40 and for 200
// students over 10 items (marks spread from 0 to 100, a few missing).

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
        input.studentNames.append(QStringLiteral("Firstname%1 Lastname").arg(s + 1));
        for (int i = 0; i < 10; ++i)
            input.matrix.values.push_back((s + i) % 23 == 0 ? GraphMatrix::missing
                                                            : (s * 37 + i * 11) % 101);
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
    std::vector<GraphText> texts;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        texts.clear();
        GraphOptions options;
        options.texts = &texts;
        paintGraph(painter, image.rect(), input, options);
    }
}
BENCHMARK(drawGraph)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {40, 200}})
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
