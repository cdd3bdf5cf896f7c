/*
 * Orders single characters by a locale and splits UTF-8 text into the code points to compare. The
 * locale handle lives as long as the object and is passed to each comparison, so the process's
 * global locale is not touched.
 */
#include "charactercollator.h"

#include <cwchar>

CharacterCollator::CharacterCollator(const char *localeName)
    : m_locale(newlocale(LC_COLLATE_MASK | LC_CTYPE_MASK, localeName, locale_t(nullptr)))
{
    if (!m_locale)
        m_locale = newlocale(LC_COLLATE_MASK | LC_CTYPE_MASK, "C", locale_t(nullptr));
}

CharacterCollator::~CharacterCollator()
{
    if (m_locale)
        freelocale(m_locale);
}

int CharacterCollator::compare(char32_t a, char32_t b) const
{
    if (a == b)
        return 0;
    static_assert(sizeof(wchar_t) == 4, "wide characters hold one code point");
    const wchar_t left[2] = {static_cast<wchar_t>(a), 0};
    const wchar_t right[2] = {static_cast<wchar_t>(b), 0};
    return wcscoll_l(left, right, m_locale);
}

std::u32string CharacterCollator::decode(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const auto *end = p + text.size();
    while (p < end) {
        const unsigned char c = *p;
        int length = c < 0x80             ? 1
                     : (c & 0xE0) == 0xC0 ? 2
                     : (c & 0xF0) == 0xE0 ? 3
                     : (c & 0xF8) == 0xF0 ? 4
                                          : 1;
        // A sequence cut off by the end is taken bytewise, so p[i] stays inside the text.
        if (end - p < length)
            length = 1;
        // The mask keeps the lead byte's own bits: C3 A9 gives 3 << 6 | 0x29 = 0xE9.
        char32_t code = length == 1 ? c : c & (0x7F >> length);
        bool valid = true;
        for (int i = 1; i < length; ++i) {
            valid = valid && (p[i] & 0xC0) == 0x80;
            code = (code << 6) | (p[i] & 0x3F);
        }
        // Uses up one byte only, so a good character right after it is still found.
        if (!valid) {
            length = 1;
            code = c;
        }
        out.push_back(code);
        p += length;
    }
    return out;
}
