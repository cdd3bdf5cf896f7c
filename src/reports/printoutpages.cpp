/*
 * Lays out single pages of the two printouts: a table for the class summary, and blocks of lines
 * side by side for the students. Both pages draw their title first, describe a table below it in a
 * ReportTableSpec, have PrintTable build it and then place the texts with PrintCell.
 * StudentTableRows works out how many lines fit below the student title, and its result has to
 * come back as tableRows when the page is drawn. The caller decides which students or columns
 * belong on a page.
 */
#include "printoutpages.h"

#include "classsummary.h"
#include "creportpage.h"
#include "printoutstyle.h"
#include "reporttablespec.h"
#include "studentprintout.h"

#include <QCoreApplication>
#include <algorithm>

using namespace PrintoutStyle;

namespace PrintoutPages
{
namespace
{
QString studentTitle()
{
    return QCoreApplication::translate("PrintoutPages", "Quillane Student Printout");
}

QString text(const std::string &bytes)
{
    return QString::fromStdString(bytes);
}

// The table's right edge, or the page's when the page is narrower: a table that does not fit
// would not be printed at all.
double fittedRight(const CReportPage &page, double right)
{
    return std::min(right, page.FromDeviceX(page.pageRect().x() + page.pageRect().width()));
}
// The texts of a block's line, the name (the first piece, on the left) shortened where it would
// run into the weight and mark on the right of the same cell.
std::vector<QString> fittedPieces(CReportPage &page, const StudentPrintout::Line &line,
                                  int cellWidth)
{
    // Only the first piece is ever shortened. In a cell 600 wide, with a right-aligned piece of
    // 150 and a space of 10, the name gets 440.
    std::vector<QString> texts;
    int rightmost = 0; // the widest right-aligned piece: the room it takes from the right
    for (const StudentPrintout::Piece &piece : line.pieces) {
        texts.push_back(text(piece.text));
        if (piece.style & Right)
            rightmost =
                std::max(rightmost, page.TextWidth(line.pointSize, piece.style, text(piece.text)));
    }
    if (texts.size() > 1 && !(line.pieces[0].style & Right) && rightmost > 0) {
        const int room = cellWidth - rightmost - page.TextWidth(line.pointSize, 0, " ");
        texts[0] = page.Elided(line.pointSize, line.pieces[0].style, texts[0], room);
    } else if (texts.size() == 1 && !(line.pieces[0].style & Right)) {
        // A line of its own (a mark's comment) stays within its block.
        texts[0] = page.Elided(line.pointSize, line.pieces[0].style, texts[0], cellWidth);
    }
    return texts;
}
} // namespace

void PrintClassSummaryPage(CReportPage &page, const PrintoutData &data,
                           const std::vector<int> &columns)
{
    double row = page.PrintText(0.0, 0.0, Centred, 16, text(ClassSummary::Title(data)));
    row = page.PrintText(row, 0.0, Centred, 14, text(ClassSummary::Subtitle(data)));
    ReportTableSpec spec;
    spec.inInches = 1;
    spec.equalWidths = 1;
    spec.headerShade = 0;
    spec.pointSize = 10;
    spec.ruleWidth = 1;
    // The spec has room for maxColumns columns, so 25 would be cut to 20 and the indexes below
    // stay inside its array.
    spec.columnCount = std::min(static_cast<int>(columns.size()), ReportTableSpec::maxColumns);
    spec.rowCount = static_cast<int>(data.students.size());
    spec.frame = 1;
    spec.headerHeight = ClassSummary::headerRows;
    spec.top = row + 0.1;
    spec.left = 1.0;
    spec.right = fittedRight(page, 7.5);
    for (int k = 0; k < spec.columnCount; ++k) {
        spec.columns[static_cast<size_t>(k)].width = 1.0;
        spec.columns[static_cast<size_t>(k)].caption =
            text(ClassSummary::Header(data, columns[static_cast<size_t>(k)]));
    }
    // This comes before the cells, because they can be placed only once the table exists in the
    // spec.
    page.PrintTable(spec);
    for (int r = 0; r < spec.rowCount; ++r)
        for (int k = 0; k < spec.columnCount; ++k)
            page.PrintCell(spec, r, k, 10, Centred,
                           text(ClassSummary::Cell(data, r, columns[static_cast<size_t>(k)])));
}

int StudentTableRows(CReportPage &page)
{
    // Title, point size and gap must match those in PrintStudentPage, or the lines planned here
    // would not fit the page drawn there.
    const double top = page.MeasureText(0.0, 0.0, Centred, 16, studentTitle()) + 0.1;
    return std::min(StudentPrintout::maxTableRows, page.RowsThatFit(top, 10));
}

void PrintStudentPage(CReportPage &page, const PrintoutData &data, size_t first, size_t end,
                      int tableRows)
{
    const double row = page.PrintText(0.0, 0.0, Centred, 16, studentTitle());
    ReportTableSpec spec;
    spec.inInches = 1;
    spec.equalWidths = 1;
    spec.pointSize = 10;
    spec.ruleWidth = 1;
    spec.columnCount = StudentPrintout::blocksPerRow;
    spec.rowCount = tableRows;
    spec.frame = 0;
    spec.columnRules = 0;
    spec.rowRules = 0;
    spec.noHeader = 1;
    spec.headerHeight = 1;
    spec.top = row + 0.1;
    spec.left = 0.1;
    spec.right = fittedRight(page, 8.0);
    page.PrintTable(spec);

    // The caller's end may lie past the last student.
    end = std::min(end, data.students.size());
    int rowCounter = 0;
    for (size_t position = first; position < end;) {
        // Row 0 stays blank, and so does one row between two rows of blocks. If the tallest of the
        // first blocks has 6 lines, they fill rows 1 to 6, rowCounter becomes 7 and the next
        // blocks start at row 8.
        const int firstLine = rowCounter + 1;
        int tallest = 0;
        for (int column = 0; column < StudentPrintout::blocksPerRow && position < end;
             ++column, ++position) {
            const auto lines = StudentPrintout::Block(data, data.students[position]);
            for (size_t i = 0; i < lines.size(); ++i) {
                const std::vector<QString> pieces =
                    fittedPieces(page, lines[i], page.CellWidth(spec, column));
                for (size_t k = 0; k < pieces.size(); ++k)
                    page.PrintCell(spec, firstLine + static_cast<int>(i), column,
                                   lines[i].pointSize, lines[i].pieces[k].style, pieces[k]);
            }
            // Blocks side by side start on the same line, so the tallest one decides where the
            // next ones may begin.
            tallest = std::max(tallest, static_cast<int>(lines.size()));
        }
        rowCounter = firstLine + tallest;
    }
}
} // namespace PrintoutPages
