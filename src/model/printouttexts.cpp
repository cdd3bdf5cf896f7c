#include "printouttexts.h"

#include <cctype>
#include <vector>

std::string PrintoutTexts::fill(const std::string &pattern,
                                std::initializer_list<std::string> values)
{
    const std::vector<std::string> all(values);
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<size_t>(next - '1') < all.size()) {
            out += all[static_cast<size_t>(next - '1')];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string PrintoutTexts::number(std::string text) const
{
    if (decimalSign == ".")
        return text;
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    for (size_t i = text.size() >= 2 ? text.size() - 2 : 0; i >= 1 && i + 1 < text.size(); --i)
        if (text[i] == '.' && digit(text[i - 1]) && digit(text[i + 1]))
            text.replace(i, 1, decimalSign);
    return text;
}
