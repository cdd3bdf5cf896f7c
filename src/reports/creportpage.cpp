/*
 * Places text and ruled tables on one page, converting between inches and device units and leaving
 * the drawing itself to m_drawer. m_record holds the current size and style, which a text inherits
 * when it gives none; the table and measuring methods work on copies or restore it afterwards.
 * PrintTable() must run before PrintCell() and CellWidth(), because it leaves the geometry they
 * read in spec.table. PrintText() returns the row below its text, so calls can be chained down the
 * page.
 */
#include "creportpage.h"

#include "printoutstyle.h"
#include "reporttablespec.h"

#include <QCoreApplication>
#include <QPaintDevice>
#include <QPainter>

using namespace PrintoutStyle;

namespace
{
// One past the last unit, unlike QRect::right(): a page at 0 with width 100 ends at 100, not 99.
int pageRight(const QRect &page)
{
    return page.x() + page.width();
}
int pageBottom(const QRect &page)
{
    return page.y() + page.height();
}
} // namespace

// m_drawer is constructed from m_dpiY, so the class must declare m_dpiY first; members are
// initialized in the order of their declaration.
CReportPage::CReportPage(QPainter &painter, const QRect &page)
    : m_painter(painter), m_page(page), m_dpiX(painter.device()->logicalDpiX()),
      m_dpiY(painter.device()->logicalDpiY()), m_drawer(painter, m_dpiY)
{
    m_record.left = page.x();
    m_record.top = page.y();
    m_record.right = pageRight(page);
    m_record.bottom = pageBottom(page);
    m_record.occupied = QRect(page.topLeft(), QSize(0, 0));
}

// Fractions are cut off, not rounded: 0.333 inches at 300 dpi is 99.9 and gives 99. Zero and
// negative lengths give 0.
int CReportPage::ToDeviceX(double inches) const
{
    return inches <= 0 ? 0 : static_cast<int>(inches * m_dpiX);
}

int CReportPage::ToDeviceY(double inches) const
{
    return inches <= 0 ? 0 : static_cast<int>(inches * m_dpiY);
}

// The way back does not restore what was cut: those 99 units give 0.33 inches.
double CReportPage::FromDeviceX(int units) const
{
    return units <= 0 ? 0.0 : static_cast<double>(units) / m_dpiX;
}

double CReportPage::FromDeviceY(int units) const
{
    return units <= 0 ? 0.0 : static_cast<double>(units) / m_dpiY;
}

// Common path of printing and measuring, in device units. A size of 0 or less, or the style Keep,
// leaves the value of the previous text in force; anything else stays set for the texts that
// follow.
int CReportPage::printAt(int row, int column, unsigned style, int pointSize, const QString &text,
                         bool draw)
{
    // A text that would start beyond the right or bottom edge is skipped, and the row comes back
    // unchanged with the record untouched.
    if (column > pageRight(m_page) || row > pageBottom(m_page))
        return row;
    m_record.text = text;
    if (pointSize > 0)
        m_record.pointSize = pointSize;
    if (style != Keep)
        m_record.style = style;
    m_record.left = column;
    m_record.top = row;
    m_record.right = pageRight(m_page);
    m_record.bottom = pageBottom(m_page);
    if (draw)
        m_drawer.DrawText(m_record);
    else
        m_drawer.MeasureText(m_record);
    // Not part of the saved record, so a measured text sets it as well as a printed one.
    m_lastRight = m_record.resultRight;
    return m_record.occupied.y() + m_record.occupied.height();
}

double CReportPage::PrintText(double row, double column, unsigned style, int pointSize,
                              const QString &text)
{
    return FromDeviceY(printAt(ToDeviceY(row), ToDeviceX(column), style, pointSize, text, true));
}

double CReportPage::MeasureText(double row, double column, unsigned style, int pointSize,
                                const QString &text)
{
    // Measuring must not change what the next text inherits.
    SaveState();
    // The conversions are those of PrintText(), so measuring and printing start from the same
    // units.
    const int next = printAt(ToDeviceY(row), ToDeviceX(column), style, pointSize, text, false);
    RestoreState();
    return FromDeviceY(next);
}

// For example, 12 points at 300 dpi are 50 units, and the row is 12 * 300 * 3 / 144 = 75.
int CReportPage::RowHeight(int pointSize) const
{
    // One and a half times the font height, in whole units, without rounding on the way.
    return pointSize * m_dpiY * 3 / (72 * 2);
}

// A row that fits only in part does not count: 2970 units of space with rows of 75 give 39. No
// space, or a row height of 0, gives 0.
int CReportPage::RowsThatFit(double topInches, int pointSize) const
{
    const int height = RowHeight(pointSize);
    const int space = pageBottom(m_page) - ToDeviceY(topInches);
    return height > 0 && space > 0 ? space / height : 0;
}

// Draws header, frame and rules but no body text; the cells are filled afterwards by PrintCell().
void CReportPage::PrintTable(ReportTableSpec &spec)
{
    const auto x = [&](double v) { return spec.inInches ? ToDeviceX(v) : static_cast<int>(v); };
    const auto y = [&](double v) { return spec.inInches ? ToDeviceY(v) : static_cast<int>(v); };
    // Cleared first, so a table refused for reaching past the right edge leaves none behind, and
    // PrintCell() then ignores its cells.
    spec.table.reset();
    // At least one column, because the width is divided by the count, and no more than
    // spec.columns has room for.
    const int columnCount = std::clamp(spec.columnCount, 1, ReportTableSpec::maxColumns);
    auto table = std::make_unique<CReportTable>();
    table->top = y(spec.top);
    table->left = x(spec.left);
    table->right = x(spec.right);
    if (table->right > pageRight(m_page))
        return;
    table->rowHeight = RowHeight(spec.pointSize);
    const int h = table->rowHeight;
    for (int i = 0; i < columnCount; ++i)
        table->columnWidths.push_back(spec.equalWidths
                                          ? (table->right - table->left) / columnCount
                                          : x(spec.columns[static_cast<size_t>(i)].width));

    // The header changes the current size; putting the record back at the end lets the next text
    // inherit what held before the table.
    const ReportTextRecord saved = m_record;
    const bool ruled = !spec.freeLayout;
    // The header height counts rows: top 300, two header rows of 75 and ten body rows put the
    // header's bottom at 450 and the table's at 1200.
    const int headerBottom = table->top + (spec.noHeader ? 0 : spec.headerHeight * h);
    if (!spec.noHeader) {
        m_record.pointSize = spec.pointSize;
        DrawTableHeader(spec, *table, headerBottom);
    }
    const int bodyRows = std::max(0, spec.rowCount);
    const int tableBottom = headerBottom + bodyRows * h;
    if (spec.frame && ruled) {
        ReportTextRecord frame = m_record;
        frame.fill = 0;
        frame.left = table->left;
        frame.top = table->top;
        frame.right = table->right;
        frame.bottom = tableBottom;
        m_drawer.DrawBox(frame, spec.ruleWidth);
        // Given back in the unit the caller used, inches or device units.
        spec.bottom = spec.inInches ? FromDeviceY(tableBottom) : tableBottom;
    }
    // Drawn after the header, which may have widened the last column.
    if (ruled)
        DrawTableRules(spec, *table, headerBottom, tableBottom);
    m_record = saved;
    spec.table = std::move(table);
}

void CReportPage::DrawTableHeader(const ReportTableSpec &spec, CReportTable &table,
                                  int headerBottom)
{
    const int columnCount = static_cast<int>(table.columnWidths.size());
    ReportTextRecord box = m_record;
    box.left = table.left;
    box.top = table.top;
    box.right = table.right;
    box.bottom = headerBottom;
    m_drawer.DrawBox(box, spec.ruleWidth);
    // The columns end exactly at the right edge: the last one takes up the difference.
    int sum = 0;
    for (int width : table.columnWidths)
        sum += width;
    // Three equal columns in 1000 units are 333 each, 999 together, so the last becomes 334. The
    // table itself is changed, so rules and cells use the same width.
    table.columnWidths.back() += table.right - table.left - sum;
    int left = table.left;
    for (int i = 0; i < columnCount; ++i) {
        const QString &caption = spec.columns[static_cast<size_t>(i)].caption;
        ReportTextRecord cell = m_record;
        cell.style = Bold | Boxed | Centred | VCentred;
        // Each line of the caption (a long name, its weight...) is shortened to the column's
        // width on its own: it never runs into the next column nor wraps below the header.
        QStringList lines =
            (caption.isEmpty() ? QCoreApplication::translate("CReportPage", "Col %1").arg(i + 1)
                               : caption)
                .split(QLatin1Char('\n'));
        cell.text.clear();
        // Two units less than the column, to keep the text off the cell's borders.
        const int room = table.columnWidths[static_cast<size_t>(i)] - 2;
        // The cell already has the size and style it is drawn with, so each line is measured as it
        // will appear.
        for (QString &line : lines) {
            cell.text = line;
            line = m_drawer.Elided(cell, room);
        }
        cell.text = lines.join(QLatin1Char('\n'));
        cell.fill = static_cast<unsigned>(spec.headerShade);
        cell.left = left;
        cell.top = table.top;
        cell.right = left + table.columnWidths[static_cast<size_t>(i)];
        cell.bottom = headerBottom;
        m_drawer.DrawText(cell);
        left = cell.right;
    }
}

// Draws only inner lines; the bottom and the outer sides come from the frame. Three columns get
// two vertical rules.
void CReportPage::DrawTableRules(const ReportTableSpec &spec, const CReportTable &table,
                                 int headerBottom, int tableBottom)
{
    const int h = table.rowHeight;
    const int bodyRows = std::max(0, spec.rowCount);
    const int columnCount = static_cast<int>(table.columnWidths.size());
    ReportTextRecord line = m_record;
    if (spec.rowRules) {
        for (int row = 0; row < bodyRows; ++row) {
            line.left = table.left;
            line.right = table.right;
            // The rule lies above its row, so that of row 0 falls on the bottom of the header.
            line.top = line.bottom = headerBottom + row * h;
            m_drawer.DrawLine(line, spec.ruleWidth);
        }
    }
    if (spec.columnRules) {
        int boundary = table.left;
        for (int i = 0; i + 1 < columnCount; ++i) {
            boundary += table.columnWidths[static_cast<size_t>(i)];
            line.left = line.right = boundary;
            line.top = headerBottom;
            line.bottom = tableBottom;
            m_drawer.DrawLine(line, spec.ruleWidth);
        }
    }
}

// Rows and columns count from 0, without the header. A cell outside the table is ignored, though a
// free layout may go below the last row.
void CReportPage::PrintCell(ReportTableSpec &spec, int row, int column, int pointSize,
                            unsigned style, const QString &text)
{
    const CReportTable *table = spec.table.get();
    if (!table || column < 0 || column >= static_cast<int>(table->columnWidths.size()))
        return;
    if (row < 0 || (row >= spec.rowCount && !spec.freeLayout))
        return;
    SaveState();
    const bool ruled = !spec.freeLayout;
    int size = pointSize < 1 ? spec.pointSize : pointSize;
    // Between row rules a larger font would not fit the row, so it falls back to the table's size.
    if (spec.rowRules && ruled && size > spec.pointSize)
        size = spec.pointSize;
    const int h = table->rowHeight;
    // With top 300 and two header rows of 75, row 3 starts at 300 + 150 + 225 = 675.
    const int y = table->top + (spec.noHeader ? 0 : spec.headerHeight * h) + row * h;
    const int x = table->columnLeft(column);
    const int width = table->columnWidths[static_cast<size_t>(column)];
    m_record.text = text.left(maxCellText);
    m_record.pointSize = size;
    m_record.style = ruled ? style | VCentred | SingleLine : style;
    // One unit is left free on each side, so the text area does not cover the rules.
    m_record.left = x + 1;
    m_record.top = y + 1;
    m_record.right = x + width - 1;
    m_record.bottom = y + h - 1;
    m_drawer.DrawText(m_record);
    m_lastRight = m_record.resultRight;
    RestoreState();
}

// In device units, as TextWidth() and Elided() work; 0 when there is no table or no such column.
int CReportPage::CellWidth(const ReportTableSpec &spec, int column) const
{
    const CReportTable *table = spec.table.get();
    if (!table || column < 0 || column >= static_cast<int>(table->columnWidths.size()))
        return 0;
    return table->columnWidths[static_cast<size_t>(column)];
}

// Works on a copy, so the current size and style stay. Both are taken as given: here 0 and Keep do
// not stand for the previous values.
int CReportPage::TextWidth(int pointSize, unsigned style, const QString &text)
{
    ReportTextRecord record = m_record;
    record.pointSize = pointSize;
    record.style = style;
    record.text = text;
    return m_drawer.TextWidth(record);
}

QString CReportPage::Elided(int pointSize, unsigned style, const QString &text, int width)
{
    ReportTextRecord record = m_record;
    record.pointSize = pointSize;
    record.style = style;
    record.text = text;
    return m_drawer.Elided(record, width);
}

// The states form a stack, so saves can be nested; each needs its own RestoreState().
void CReportPage::SaveState()
{
    m_states.push_back(m_record);
}

void CReportPage::RestoreState()
{
    // A restore without a save changes nothing.
    if (m_states.empty())
        return;
    m_record = m_states.back();
    m_states.pop_back();
}
