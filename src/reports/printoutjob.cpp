#include "printoutjob.h"

#include "classsummary.h"
#include "creportpage.h"
#include "printoutpages.h"
#include "studentprintout.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

bool PrintoutJob::paint(QPagedPaintDevice &device, int fromPage, int toPage,
                        const std::function<void(const Plan &)> &planned)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRect pageRect(0, 0, device.width(), device.height());

    m_plan = Plan();
    if (m_kind == Kind::ClassSummary) {
        m_plan.pages = ClassSummary::PageCount(m_data.items.size());
    } else {
        CReportPage measure(painter, pageRect);
        m_plan.tableRows = PrintoutPages::StudentTableRows(measure);
        const auto pages = StudentPrintout::Plan(StudentPrintout::BlockHeight(m_data),
                                                 m_plan.tableRows, m_data.students.size());
        m_plan.pages = std::max(1, pages.pages);
        m_plan.studentsPerPage = pages.studentsPerPage;
        m_plan.blockTallerThanPage = pages.blockTallerThanPage;
    }
    if (planned)
        planned(m_plan);

    const int first = fromPage > 0 ? fromPage : 1;
    const int last = toPage > 0 ? std::min(toPage, m_plan.pages) : m_plan.pages;
    for (int n = first; n <= last; ++n) {
        if (n > first)
            device.newPage();
        CReportPage page(painter, pageRect);
        if (m_kind == Kind::ClassSummary) {
            const auto [firstColumn, endColumn] = ClassSummary::PageColumns(n, m_data.items.size());
            PrintoutPages::PrintClassSummaryPage(page, m_data, firstColumn, endColumn);
        } else {
            const size_t perPage = static_cast<size_t>(m_plan.studentsPerPage);
            const size_t begin = static_cast<size_t>(n - 1) * perPage;
            PrintoutPages::PrintStudentPage(page, m_data, begin,
                                            std::min(begin + perPage, m_data.students.size()),
                                            m_plan.tableRows);
        }
    }
    return painter.end();
}
