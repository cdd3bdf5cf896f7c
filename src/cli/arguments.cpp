/*
 * Sorts a command's words into positional arguments and named options in one pass, then hands them
 * out as text or checked numbers. Bad input leaves as UsageError, from the constructor or from the
 * later checks. parseSelection stands apart from the class and works on the optional text that
 * text() returns.
 */
#include "arguments.h"

#include <algorithm>
#include <charconv>
#include <sstream>

Arguments::Arguments(const std::vector<std::string> &words,
                     const std::vector<std::string> &knownOptions,
                     const std::vector<std::string> &flags)
{
    auto contains = [](const std::vector<std::string> &list, const std::string &word) {
        return std::find(list.begin(), list.end(), word) != list.end();
    };
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string &word = words[i];
        // A prefix test: rfind from position 0 can match only at the start. A lone "-" therefore
        // counts as positional.
        if (word.rfind("--", 0) != 0) {
            m_positional.push_back(word);
            continue;
        }
        const std::string name = word.substr(2);
        if (contains(flags, name)) {
            m_options[name] = "";
        } else if (contains(knownOptions, name)) {
            if (i + 1 >= words.size())
                throw UsageError("option " + word + " needs a value");
            // The next word is the value whatever it looks like, so "--term --csv" stores "--csv"
            // under "term". The increment keeps it from being read again, and a repeated option
            // keeps its last value.
            m_options[name] = words[++i];
        } else {
            throw UsageError("unknown option " + word);
        }
    }
}

std::optional<std::string> Arguments::text(const std::string &name) const
{
    auto it = m_options.find(name);
    if (it == m_options.end())
        return std::nullopt;
    return it->second;
}

int Arguments::integer(const std::string &name, int fallback) const
{
    auto value = text(name);
    if (!value)
        return fallback;
    int number = 0;
    const char *end = value->data() + value->size();
    auto [ptr, ec] = std::from_chars(value->data(), end, number);
    // from_chars stops at the first character that does not fit, so "12x" is caught by ptr and a
    // number too large for int by ec.
    if (ec != std::errc() || ptr != end || value->empty())
        throw UsageError("--" + name + " takes a whole number, not \"" + *value + "\"");
    return number;
}

void Arguments::expectPositional(size_t count, const std::string &usage) const
{
    if (m_positional.size() != count)
        throw UsageError("usage: quillane-cli " + usage);
}

std::vector<int> parseSelection(const std::optional<std::string> &text, const std::string &name,
                                int first, int last)
{
    std::vector<int> values;
    if (!text || *text == "all") {
        for (int value = first; value <= last; ++value)
            values.push_back(value);
        return values;
    }
    std::stringstream in(*text);
    std::string item;
    // Order and duplicates are kept. "1,,2" throws on its empty item, while "1,2," gives 1 and 2,
    // as getline finds nothing after the last comma.
    while (std::getline(in, item, ',')) {
        int value = 0;
        auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
        if (ec != std::errc() || end != item.data() + item.size() || item.empty())
            throw UsageError("--" + name + " takes \"all\" or numbers separated by commas");
        if (value < first || value > last)
            throw UsageError("--" + name + " " + item + ": " +
                             (last < first ? "there are none to choose"
                                           : "choose from " + std::to_string(first) + " to " +
                                                 std::to_string(last)));
        values.push_back(value);
    }
    return values;
}
