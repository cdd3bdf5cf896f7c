#pragma once

#include "sparse.h"

#include <string>

// A student's entry for one attendance date of the class.
class CAttendance
{
public:
    // Why the student was absent or late that day, as the teacher wrote it.
    const std::string &GetReason() const { return m_reason.get(); }
    void SetReason(std::string reason) { m_reason.set(std::move(reason)); }

    int m_bExcused = 0;
    int m_bUnexcused = 0;
    short m_nLateMinutes = 0;
    Sparse<std::string> m_reason;
};
