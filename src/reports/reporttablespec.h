#pragma once

#include "creporttable.h"

#include <QString>

#include <array>
#include <memory>

// A table a printout asks the page engine for: its box, its columns and how it is ruled.
// Positions and widths are inches with `inInches`, otherwise device units.
struct ReportTableSpec {
    static constexpr int maxColumns = 20;
    struct Column {
        double width = 0;
        QString caption; // may hold line feeds; empty: "Col <n>"
    };

    int inInches = 0;
    int equalWidths = 1; // every column gets an equal share, whatever the widths say
    int headerShade = 0; // fill of the header boxes
    int pointSize = 10;  // of the header and cell texts; also sets the row height
    int ruleWidth = 1;   // of all rules and frames, in device units
    int columnCount = 2;
    int rowCount = 2; // body rows
    int frame = 1;
    int columnRules = 1;
    int rowRules = 1;
    int freeLayout = 0; // no frame, no rules, and cell texts may wrap
    int noHeader = 0;
    int headerHeight = 1; // in rows
    double top = 0;
    double left = 0;
    double right = 0;
    double bottom = 0; // set by printing: the bottom of the drawn table
    std::array<Column, maxColumns> columns{};
    // The table as printed; cells can be placed once it exists.
    std::unique_ptr<CReportTable> table;
};
