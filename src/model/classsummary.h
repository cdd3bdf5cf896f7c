#pragma once

#include "printoutdata.h"

#include <string>
#include <vector>

// The class summary printout: one table per page with the chosen students as rows. Page 1
// holds columns 0 to 6 (ID, first and last name, the three attendance totals and the
// average); every further page the ID and the names again, so that a row can be read on its
// own sheet, then up to five item columns, column 7 + i being chosen item i.
namespace ClassSummary
{
inline constexpr int maxStudents = 35;
inline constexpr int itemsPerPage = 5;
inline constexpr int fixedColumns = 7;
inline constexpr int nameColumns = 3; // ID, first and last name: on every page
inline constexpr int headerRows = 6;

int PageCount(size_t itemCount);
// The columns of page `page` (counted from 1), left to right.
std::vector<int> PageColumns(int page, size_t itemCount);

std::string Title(const PrintoutData &data);
// "Year Overview", "<term> - Overview" or "<term> - <category>".
std::string Subtitle(const PrintoutData &data);
// The multi-line header of a column: names, weights and the class statistics of the column.
std::string Header(const PrintoutData &data, int column);
// The text of a column for the student in row `row` of the printout.
std::string Cell(const PrintoutData &data, int row, int column);
} // namespace ClassSummary
