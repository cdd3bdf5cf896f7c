#pragma once

#include <cstddef>
#include <vector>

class CReportPage;
struct PrintoutData;

// Draws one page of a printout through the page engine.
namespace PrintoutPages
{
// The class summary page showing the printout's `columns`, left to right.
void PrintClassSummaryPage(CReportPage &page, const PrintoutData &data,
                           const std::vector<int> &columns);

// How many lines of student blocks a page holds below the title (at most the table's 50).
int StudentTableRows(CReportPage &page);
// The student printout page with the chosen students [first, end).
void PrintStudentPage(CReportPage &page, const PrintoutData &data, size_t first, size_t end,
                      int tableRows);
} // namespace PrintoutPages
