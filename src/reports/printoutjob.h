#pragma once

#include "printoutdata.h"

#include <functional>

class QPagedPaintDevice;

// A whole printout on a paged device (a printer, a PDF file): the pages are planned for the
// device's printable page, then drawn one after the other.
class PrintoutJob
{
public:
    enum class Kind { ClassSummary, StudentSummary };

    struct Plan {
        int pages = 0;
        // The student printout: lines per page, students per page, and whether one block
        // is taller than a page (it is then cut at the bottom).
        int tableRows = 0;
        int studentsPerPage = 0;
        bool blockTallerThanPage = false;
    };

    PrintoutJob(Kind kind, PrintoutData data) : m_kind(kind), m_data(std::move(data)) {}

    // Draws pages [fromPage, toPage] (counted from 1; 0 for the first or last page).
    // `planned` learns the plan before the first page is drawn. False when the device could
    // not be painted on (a file that cannot be written, say).
    bool paint(QPagedPaintDevice &device, int fromPage = 0, int toPage = 0,
               const std::function<void(const Plan &)> &planned = {});
    const Plan &plan() const { return m_plan; }

private:
    Kind m_kind;
    PrintoutData m_data;
    Plan m_plan;
};
