#pragma once

#include <optional>

class QLineEdit;
class QString;

// Checks of the numbers typed into the editor's dialogs. On a bad entry the teacher is told
// `message`, and the field gets the focus with its text selected, so the dialog stays open.
bool requireInteger(QLineEdit *edit, const QString &message, int minimum = -2147483647 - 1,
                    int maximum = 2147483647);
bool requireNumber(QLineEdit *edit, const QString &message);
// The number of a field that holds one: a decimal point or comma, and a value a float holds
// ("1e40" is none).
std::optional<float> floatFromText(const QString &text);
