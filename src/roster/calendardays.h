#pragma once

// Lets a screen reader say the whole date of a day of a QCalendarWidget ("Wednesday, December
// 16, 2026") rather than the bare "16", with the day's tool tip ("Attendance taken") after it,
// and the whole name of a weekday caption ("Sunday"). Qt's own table reads the cells' numbers
// only. Call once before a calendar is shown.
void nameCalendarDays();
