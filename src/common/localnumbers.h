#pragma once

#include "numbertext.h"

#include <QLocale>
#include <QString>

// The window writes numbers as the teacher's locale does ("87,5" in German), while the
// gradebook's own texts ("87.5", "87.5%", "Max:100.0") keep their point, as files, exports and
// printouts need it.
namespace LocalNumbers
{
// `text` with the point of each decimal number written as the locale's decimal sign.
inline QString shown(const QString &text, const QLocale &locale = QLocale())
{
    const QString sign = locale.decimalPoint();
    if (sign == QLatin1String("."))
        return text;
    return QString::fromStdString(withDecimalSign(text.toStdString(), sign.toStdString()));
}
} // namespace LocalNumbers
