#pragma once

// One attendance date of the class.
class CAttendMod
{
public:
    CAttendMod() = default;
    CAttendMod(short day, short month, short year) : m_nDay(day), m_nMonth(month), m_nYear(year) {}

    short m_nDay = -1;
    short m_nMonth = -1;
    short m_nYear = -1;
};
