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
// Without a window and without a word: the graph of `input` in `font` as a PNG or SVG picture
// of at least `size` pixels, or a PDF on pages of `page`. False when it could not be written.
bool write(const GraphInput &input, const QFont &font, QSize size, const QPageLayout &page,
           const QString &path);
} // namespace GraphOutput
