#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The words after the command: positional arguments and "--name value" options.
class Arguments
{
public:
    // Throws UsageError for an option not in `knownOptions` or one without its value;
    // names in `flags` take no value.
    Arguments(const std::vector<std::string> &words, const std::vector<std::string> &knownOptions,
              const std::vector<std::string> &flags = {});

    const std::vector<std::string> &positional() const { return m_positional; }
    bool has(const std::string &name) const { return m_options.count(name) > 0; }
    std::optional<std::string> text(const std::string &name) const;
    // The option as a whole number, `fallback` when it is absent; throws UsageError when
    // it is not one.
    int integer(const std::string &name, int fallback) const;
    // Throws UsageError unless there are exactly `count` positional arguments.
    void expectPositional(size_t count, const std::string &usage) const;

private:
    std::vector<std::string> m_positional;
    std::map<std::string, std::string> m_options;
};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The values of a list option: "all" (or no option) for every value from `first` to `last`, or
// whole numbers separated by commas, each in that range. Throws UsageError otherwise.
std::vector<int> parseSelection(const std::optional<std::string> &text, const std::string &name,
                                int first, int last);
