#pragma once

#include "creportpainter.h"

#include <QRect>
#include <QString>

#include <vector>

class QPainter;
class CReportTable;
struct ReportTableSpec;

// One printed page: places texts at positions given in inches and prints ruled tables whose
// cells take texts. Everything is drawn in the device units of the painter's device; output
// that would start right of or below the printable rectangle is skipped.
class CReportPage
{
public:
    // `page` is the printable rectangle in device units, its top left the painter's origin.
    CReportPage(QPainter &painter, const QRect &page);

    // Prints `text` at (row, column) inches with a style and point size, and gives the row
    // (inches) just below it. A style of PrintoutStyle::Keep or a size below 1 keeps the
    // previous text's.
    double PrintText(double row, double column, unsigned style, int pointSize, const QString &text);
    // The row PrintText would give, without printing.
    double MeasureText(double row, double column, unsigned style, int pointSize,
                       const QString &text);
    // Draws the table's header and rules and keeps its geometry in the table description; a table
    // whose right edge lies beyond the page is not printed.
    void PrintTable(ReportTableSpec &spec);
    // Places `text` (cut at 1,000 characters) in body cell (row, column) of a printed table.
    void PrintCell(ReportTableSpec &spec, int row, int column, int pointSize, unsigned style,
                   const QString &text);

    // The width of body cell `column` of a printed table, in device units (0 without one).
    int CellWidth(const ReportTableSpec &spec, int column) const;
    // How wide `text` prints, and `text` shortened with "…" to fit `width`, in device units.
    int TextWidth(int pointSize, unsigned style, const QString &text);
    QString Elided(int pointSize, unsigned style, const QString &text, int width);

    void SaveState();
    void RestoreState();

    // The height of a table row at a point size: one and a half times the font height.
    int RowHeight(int pointSize) const;
    // How many body rows of a header-less table starting at `topInches` fit on the page.
    int RowsThatFit(double topInches, int pointSize) const;

    int ToDeviceX(double inches) const;
    int ToDeviceY(double inches) const;
    double FromDeviceX(int units) const;
    double FromDeviceY(int units) const;

    QRect pageRect() const { return m_page; }
    int verticalDpi() const { return m_dpiY; }
    int lastOutputRight() const { return m_lastRight; }
    const ReportTextRecord &textRecord() const { return m_record; }

    static constexpr int maxCellText = 1000;

private:
    // Prints (or only measures) at device position (row, column); gives the next row.
    int printAt(int row, int column, unsigned style, int pointSize, const QString &text, bool draw);
    // A table's header box and captions; the last column takes up what the widths leave.
    void DrawTableHeader(const ReportTableSpec &spec, CReportTable &table, int headerBottom);
    // A table's rules between its rows and between its columns, as the table description asks.
    void DrawTableRules(const ReportTableSpec &spec, const CReportTable &table, int headerBottom,
                        int tableBottom);

    QPainter &m_painter;
    QRect m_page;
    int m_dpiX;
    int m_dpiY;
    CReportPainter m_drawer;
    ReportTextRecord m_record;
    std::vector<ReportTextRecord> m_states;
    int m_lastRight = 0;
};
