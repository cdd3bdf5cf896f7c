#include "numbertext.h"

#include <cctype>

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <locale.h>

// Marks are read and printed with a decimal point whatever the user's locale, so a gradebook
// reads the same on every desktop.

std::string formatOneDecimal(double value)
{
    char buffer[400]; // fits the widest double in fixed notation
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    return std::string(buffer, result.ptr);
}

double leadingNumber(const std::string &text)
{
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    return strtod_l(text.c_str(), nullptr, cLocale);
}

std::string trimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string withDecimalSign(std::string text, const std::string &sign)
{
    if (sign == ".")
        return text;
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    for (size_t i = text.size() >= 2 ? text.size() - 2 : 0; i >= 1 && i + 1 < text.size(); --i)
        if (text[i] == '.' && digit(text[i - 1]) && digit(text[i + 1]))
            text.replace(i, 1, sign);
    return text;
}
