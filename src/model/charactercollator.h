#pragma once

#include <locale.h>

#include <string>
#include <string_view>

// Compares single characters as the user's language sorts them (case-sensitive), the way
// student names are put in order. Texts are UTF-8: a letter of several bytes is one
// character.
class CharacterCollator
{
public:
    // `localeName` as setlocale takes it; "" is the user's own locale from the environment.
    // A locale that does not exist falls back to the C locale.
    explicit CharacterCollator(const char *localeName = "");
    ~CharacterCollator();
    CharacterCollator(const CharacterCollator &) = delete;
    CharacterCollator &operator=(const CharacterCollator &) = delete;

    // Negative, zero or positive as `a` sorts before, with or after `b`.
    int compare(char32_t a, char32_t b) const;

    // The characters of a UTF-8 text; bytes that are not UTF-8 stand for themselves.
    static std::u32string decode(std::string_view text);

private:
    locale_t m_locale;
};
