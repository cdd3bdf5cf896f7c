#pragma once

// Names the model gives to the records it creates.
namespace texts
{
inline constexpr const char *yearOverview = "Year Overview";
inline constexpr const char *overview = "Overview";
inline constexpr const char *newClass = "New Class";
inline constexpr const char *newCourseId = "0";
} // namespace texts
