#pragma once

// A student's entry for one attendance date of the class.
class CAttendance
{
public:
    int m_bExcused = 0;
    int m_bUnexcused = 0;
    short m_nLateMinutes = 0;
};
