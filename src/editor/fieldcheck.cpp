/*
 * Reads numbers from text fields; the two checks return true for a good entry, and otherwise pass
 * through refuse(), whose result is false.
 */
#include "fieldcheck.h"

#include "userinteraction.h"

#include <QLineEdit>
#include <QLocale>

#include <cfloat>
#include <cmath>

namespace
{
bool refuse(QLineEdit *edit, const QString &message)
{
    UserInteraction::current().tell(message);
    edit->setFocus();
    edit->selectAll();
    return false;
}
} // namespace

bool requireInteger(QLineEdit *edit, const QString &message, int minimum, int maximum)
{
    bool ok = false;
    const int value = edit->text().trimmed().toInt(&ok);
    return (ok && value >= minimum && value <= maximum) || refuse(edit, message);
}

std::optional<float> floatFromText(const QString &text)
{
    QString number = text.trimmed();
    // A lone comma is a decimal one: "2,5" becomes "2.5", and "1,234" is read as 1.234, not as a
    // thousand.
    if (number.count(QLatin1Char(',')) == 1 && !number.contains(QLatin1Char('.')))
        number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    // Checked while still a double, since converting a value beyond float's range is undefined.
    if (!ok || !std::isfinite(value) || std::fabs(value) > FLT_MAX)
        return std::nullopt;
    return static_cast<float>(value);
}

bool requireNumber(QLineEdit *edit, const QString &message)
{
    return floatFromText(edit->text()).has_value() || refuse(edit, message);
}
