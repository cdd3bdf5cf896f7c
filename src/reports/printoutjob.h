#pragma once

#include "printoutdata.h"

#include <QDate>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPainter;
class QRect;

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

    // The foot of every page: the gradebook's name, the day printed and "Page n of m".
    struct Footer {
        QString gradebook;
        QDate printed = QDate::currentDate();
    };

    PrintoutJob(Kind kind, PrintoutData data, Footer footer)
        : m_kind(kind), m_data(std::move(data)), m_footer(std::move(footer))
    {
    }
    PrintoutJob(Kind kind, PrintoutData data) : PrintoutJob(kind, std::move(data), Footer()) {}

    // Draws pages [fromPage, toPage] (counted from 1; 0 for the first or last page).
    // `planned` learns the plan before the first page is drawn. False when the device could
    // not be painted on (a file that cannot be written, say).
    bool paint(QPagedPaintDevice &device, int fromPage = 0, int toPage = 0,
               const std::function<void(const Plan &)> &planned = {});
    const Plan &plan() const { return m_plan; }

    // The footer's texts, left to right.
    static QString footerDate(const QDate &printed);
    static QString footerPage(int page, int pages);

private:
    void printFooter(QPainter &painter, const QRect &wholePage, int top, int page) const;

    Kind m_kind;
    PrintoutData m_data;
    Footer m_footer;
    Plan m_plan;
};
