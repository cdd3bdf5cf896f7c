/*
 * Splits the work in two: take() cuts the option out of the command line, and languageOf() reduces
 * its value to a listed code or throws.
 */
#include "languageoption.h"

#include "arguments.h"

#include <algorithm>
#include <cctype>

namespace LanguageOption
{

std::optional<std::string> take(std::vector<std::string> &words)
{
    std::optional<std::string> value;
    for (auto word = words.begin(); word != words.end();) {
        if (*word != "--language") {
            ++word;
            continue;
        }
        // Also catches a repeat with the same value, such as "--language de --language de".
        if (value)
            throw UsageError("option --language is given twice");
        if (word + 1 == words.end())
            throw UsageError("option --language needs a value");
        value = *(word + 1);
        // erase() returns the word after the pair, so nothing is skipped: "report --language de F"
        // leaves "report F".
        word = words.erase(word, word + 2);
    }
    return value;
}

std::string languageOf(const std::string &given)
{
    // The language is what comes before a locale's country or encoding.
    std::string code = given.substr(0, given.find_first_of("_-.@"));
    // "DE_at.UTF-8" was cut to "DE" and becomes "de"; an empty value stays empty and is refused.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (std::find(languages.begin(), languages.end(), code) == languages.end())
        throw UsageError("unknown language \"" + given +
                         "\" for --language (one of en, de, fr, es)");
    return code;
}

} // namespace LanguageOption
