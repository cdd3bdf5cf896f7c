#include "fieldcheck.h"

#include "userinteraction.h"

#include <QLineEdit>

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

bool requireNumber(QLineEdit *edit, const QString &message)
{
    bool ok = false;
    const double value = edit->text().trimmed().toDouble(&ok);
    return (ok && std::isfinite(value)) || refuse(edit, message);
}
