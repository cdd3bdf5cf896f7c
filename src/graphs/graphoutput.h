#pragma once

#include <QString>

class CChartView;
class QFont;
class QPageLayout;
class QPrinter;
class QSize;
class QWidget;
struct GraphInput;

// The graph beyond the window: printed on as many pages as its students need, or saved as a
// picture that shows it whole.
namespace GraphOutput
{
enum Mode { WithPrintDialog, Direct, Preview };
// True when something was printed or previewed. `docName` names the job (and the PDF file a
// print to file proposes).
bool print(const CChartView &chart, QPrinter &printer, Mode mode, const QString &docName,
           QWidget *parent);
// Asks for a file and writes the graph there: PNG or SVG at the window's size (larger when
// the graph needs it), PDF on pages of `page`. `baseName` names the proposed file.
bool saveAs(const CChartView &chart, const QPageLayout &page, const QString &baseName);
// The same without asking: the format follows the file name's suffix.
bool saveTo(const CChartView &chart, const QPageLayout &page, const QString &path);
// The largest side of a PNG or SVG picture, in pixels.
constexpr int maxPictureSide = 20000;
// Without a window and without a word: the graph of `input` in `font` as a PNG or SVG picture
// of at least `size` pixels (at most `maxPictureSide` a side: a graph that needs more is
// refused), or a PDF on pages of `page`, written as every output is (OutputFile). False with
// the reason in `error` when it could not be written; nothing is left at `path` then.
bool write(const GraphInput &input, const QFont &font, QSize size, const QPageLayout &page,
           const QString &path, QString &error);
} // namespace GraphOutput
