/*
 * Checks whether bytes are well-formed UTF-8 and converts the other encodings to it.
 * decodeStoredText runs the check first and falls back on the Windows-1252 conversion; utf16ToUtf8
 * stands apart, with the byte order given by its caller. Both conversions work out code points and
 * leave the writing of bytes to appendUtf8.
 */
#include "textcodec.h"

#include <cstdint>

// Empty input is valid, and so is plain ASCII.
bool isValidUtf8(std::string_view bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = p + bytes.size();
    while (p < end) {
        unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int length;
        uint32_t code;
        // The lead byte's high bits give the sequence length, its low bits the first part of the
        // code. A continuation byte in this place, or 0xF8 and above, matches no branch.
        if ((c & 0xE0) == 0xC0) {
            length = 2;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            code = c & 0x07;
        } else {
            return false;
        }
        // Must come before the loop, which would otherwise read past the end of a cut-off
        // sequence.
        if (end - p < length)
            return false;
        for (int i = 1; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            code = (code << 6) | (p[i] & 0x3F);
        }
        // Indexed by length, this refuses codes written longer than needed: C0 80 decodes to 0,
        // below the 0x80 that two bytes start at.
        static const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        p += length;
    }
    return true;
}

namespace
{
// Expects a code point up to 0x10FFFF that is no surrogate; it does not check. 0xE9 becomes C3 A9.
void appendUtf8(std::string &out, uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// 0x80 to 0x9F of Windows-1252; the five unassigned bytes map to the C1 controls, as
// Windows itself converts them.
const uint16_t cp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

std::string windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        // Where char is signed, a high byte would be negative and miss the range test and the
        // table.
        auto c = static_cast<unsigned char>(ch);
        appendUtf8(out, (c >= 0x80 && c < 0xA0) ? cp1252High[c - 0x80] : c);
    }
    return out;
}

// The order matters: the Windows-1252 conversion accepts any bytes, so it can only come second.
// The text is judged as a whole, and one invalid byte sends all of it through the conversion.
std::string decodeStoredText(std::string_view bytes)
{
    if (isValidUtf8(bytes))
        return std::string(bytes);
    return windows1252ToUtf8(bytes);
}

std::string utf16ToUtf8(std::string_view bytes, bool bigEndian)
{
    const auto unit = [&](size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<uint32_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    };
    constexpr uint32_t replacement = 0xFFFD;
    std::string out;
    out.reserve(bytes.size() / 2 * 3 / 2);
    const size_t units = bytes.size() / 2; // an odd last byte is half a character: left out
    for (size_t u = 0; u < units; ++u) {
        const uint32_t code = unit(2 * u);
        // A high surrogate in the last unit has no partner to read, hence the bound.
        if (code >= 0xD800 && code <= 0xDBFF && u + 1 < units) {
            const uint32_t low = unit(2 * (u + 1));
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                appendUtf8(out, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
                ++u;
                continue;
            }
        }
        // Only the lone surrogate is replaced; the unit after it is still read on its own.
        appendUtf8(out, code >= 0xD800 && code <= 0xDFFF ? replacement : code);
    }
    return out;
}
