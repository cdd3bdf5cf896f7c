/*
 * Fills the numbered places in the printouts' patterns and writes their numbers with the decimal
 * sign held in the struct.
 */
#include "printouttexts.h"

#include "numbertext.h"

#include <cctype>
#include <vector>

// A word added to PrintoutTexts and not to words() would stay English in every language.
static_assert(sizeof(PrintoutTexts) ==
                  (std::tuple_size_v<decltype(PrintoutTexts().words())> + 1) * sizeof(std::string),
              "every word of PrintoutTexts is in words()");

std::string PrintoutTexts::fill(const std::string &pattern,
                                std::initializer_list<std::string> values)
{
    const std::vector<std::string> all(values);
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // A place is one digit, so "%12" is the first value followed by a 2. With two values "%3"
        // stays as written, as do "%0" and a '%' at the very end.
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
    return withDecimalSign(std::move(text), decimalSign);
}
