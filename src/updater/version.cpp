/*
 * Turns text such as " 3.12 " into the pair 3 and 12, and gives nullopt for anything but two whole
 * numbers around one dot.
 */
#include "version.h"

namespace
{
std::optional<long long> wholeNumber(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    // Refuses signs and inner spaces, which toLongLong may accept, and the second dot of "1.2.3".
    for (QChar c : text)
        if (!c.isDigit() || c.unicode() > 127)
            return std::nullopt;
    bool ok = false;
    const long long value = text.toLongLong(&ok);
    return ok ? std::optional<long long>(value) : std::nullopt;
}
} // namespace

std::optional<Version> Version::parse(const QString &text)
{
    const QString trimmed = text.trimmed();
    const int dot = trimmed.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return std::nullopt;
    const auto major = wholeNumber(trimmed.left(dot));
    const auto minor = wholeNumber(trimmed.mid(dot + 1));
    if (!major || !minor)
        return std::nullopt;
    return Version{*major, *minor};
}
