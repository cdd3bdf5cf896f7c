#pragma once

#include <QLocale>
#include <QString>

// The window writes numbers as the teacher's locale does ("87,5" in German), while the
// gradebook's own texts ("87.5", "87.5%", "Max:100.0") keep their point, as files, exports and
// printouts need it.
namespace LocalNumbers
{
// `text` with the point of each decimal number (a point between two digits) written as the
// locale's decimal sign; letters and other texts stay as they are.
inline QString shown(const QString &text, const QLocale &locale = QLocale())
{
    const QString sign = locale.decimalPoint();
    if (sign == QLatin1String("."))
        return text;
    QString out = text;
    for (qsizetype i = out.size() - 2; i >= 1; --i)
        if (out[i] == QLatin1Char('.') && out[i - 1].isDigit() && out[i + 1].isDigit())
            out.replace(i, 1, sign);
    return out;
}
} // namespace LocalNumbers
