#pragma once

#include <string>

// "%.1f" as the C library formats it in the C locale.
std::string formatOneDecimal(double value);
// The text's leading decimal number as strtod reads it in the C locale; 0 when it starts
// with none.
double leadingNumber(const std::string &text);
// `text` without the blanks and tabs around it.
std::string trimmed(const std::string &text);
// `text` with the point of each decimal number (a point between two digits) written as `sign`
// ("87,5"); letters and other texts stay as they are.
std::string withDecimalSign(std::string text, const std::string &sign);
