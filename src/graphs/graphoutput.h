#pragma once

#include "graphfile.h"

#include <QString>

class CChartView;
class QPageLayout;
class QPrinter;
class QWidget;

// The window's graph beyond the window: printed (through the print dialog or the preview) on
// as many pages as its students need, or saved as a picture that shows it whole, with the
// teacher asked for the file and told what failed. The drawing itself is GraphFile's.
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
} // namespace GraphOutput
