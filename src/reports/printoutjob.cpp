/*
 * Plans a printout for the page size of a device and then draws the wanted pages with their
 * footers. paint sets the footer strip aside, plans the pages in the space above it, reports the
 * plan and only then draws. The plan is kept in m_plan, where printFooter reads the number of
 * pages, so it has to be complete before the first footer is drawn.
 */
#include "printoutjob.h"

#include "classsummary.h"
#include "creportpage.h"
#include "printoutpages.h"
#include "printoutstyle.h"
#include "studentprintout.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace
{
constexpr int footerPointSize = 8;

// The strip at the foot of the page that the footer takes from the printout.
int footerHeight(CReportPage &page)
{
    return page.RowHeight(footerPointSize) + page.ToDeviceY(0.1);
}
} // namespace

QString PrintoutJob::footerDate(const QDate &printed)
{
    return QCoreApplication::translate("PrintoutJob", "Printed %1")
        .arg(QLocale().toString(printed, QLocale::LongFormat));
}

QString PrintoutJob::footerPage(int page, int pages)
{
    return QCoreApplication::translate("PrintoutJob", "Page %1 of %2").arg(page).arg(pages);
}

bool PrintoutJob::paint(QPagedPaintDevice &device, int fromPage, int toPage,
                        const std::function<void(const Plan &)> &planned)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRect wholePage(0, 0, device.width(), device.height());
    CReportPage measure(painter, wholePage);
    const int footerTop = wholePage.height() - footerHeight(measure);
    // Everything but the footer is laid out above its strip.
    const QRect pageRect(0, 0, wholePage.width(), footerTop);

    // Planned afresh on each call, since a preview may paint the same job again for another page
    // size.
    m_plan = Plan();
    if (m_kind == Kind::ClassSummary) {
        m_plan.pages = ClassSummary::PageCount(m_data.items.size());
    } else {
        CReportPage content(painter, pageRect);
        m_plan.tableRows = PrintoutPages::StudentTableRows(content);
        const auto pages = StudentPrintout::Plan(StudentPrintout::BlockHeight(m_data),
                                                 m_plan.tableRows, m_data.students.size());
        // With no student chosen there is still one page, with its title and footer.
        m_plan.pages = std::max(1, pages.pages);
        m_plan.studentsPerPage = pages.studentsPerPage;
        m_plan.blockTallerThanPage = pages.blockTallerThanPage;
    }
    if (planned)
        planned(m_plan);

    // With 5 pages in the plan, 2 to 9 draws pages 2 to 5, and 0 to 0 draws 1 to 5.
    const int first = fromPage > 0 ? fromPage : 1;
    const int last = toPage > 0 ? std::min(toPage, m_plan.pages) : m_plan.pages;
    for (int n = first; n <= last; ++n) {
        // The painter begins on a first page, so a new one is needed only between two pages.
        if (n > first)
            device.newPage();
        CReportPage page(painter, pageRect);
        if (m_kind == Kind::ClassSummary) {
            PrintoutPages::PrintClassSummaryPage(page, m_data,
                                                 ClassSummary::PageColumns(n, m_data.items.size()));
        } else {
            // With 6 students per page and 14 chosen, page 3 begins at 12 and ends at 14 instead
            // of 18.
            const size_t perPage = static_cast<size_t>(m_plan.studentsPerPage);
            const size_t begin = static_cast<size_t>(n - 1) * perPage;
            PrintoutPages::PrintStudentPage(page, m_data, begin,
                                            std::min(begin + perPage, m_data.students.size()),
                                            m_plan.tableRows);
        }
        printFooter(painter, wholePage, footerTop, n);
    }
    return painter.end();
}

void PrintoutJob::printFooter(QPainter &painter, const QRect &wholePage, int top, int page) const
{
    using namespace PrintoutStyle;
    CReportPage footer(painter, wholePage);
    // footerHeight reserved this same 0.1, so the text starts one row height above the foot of the
    // page.
    const double row = footer.FromDeviceY(top + footer.ToDeviceY(0.1));
    // A long name gives way to the date in the middle.
    footer.PrintText(
        row, 0.0, SingleLine, footerPointSize,
        footer.Elided(footerPointSize, SingleLine, m_footer.gradebook, wholePage.width() / 3));
    footer.PrintText(row, 0.0, Centred | SingleLine, footerPointSize, footerDate(m_footer.printed));
    footer.PrintText(row, 0.0, Right | SingleLine, footerPointSize, footerPage(page, m_plan.pages));
}
