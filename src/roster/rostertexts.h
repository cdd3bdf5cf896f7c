#pragma once

#include <QString>

// The roster's messages, in one place.
namespace RosterTexts
{
inline QString importFileError()
{
    return QStringLiteral("There was an error using the import file. Please make sure no other "
                          "applications are using it and try again.");
}
inline QString importFirst()
{
    return QStringLiteral("Please click Import before clicking Next.");
}
} // namespace RosterTexts
