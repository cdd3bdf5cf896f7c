#pragma once

#include <string>
#include <string_view>

// Gradebook texts are UTF-8. Older files carry Windows-1252, so bytes that are not valid
// UTF-8 are taken as Windows-1252 and converted.
bool isValidUtf8(std::string_view bytes);
std::string windows1252ToUtf8(std::string_view bytes);
std::string decodeStoredText(std::string_view bytes);
// UTF-16 (without its byte-order mark) as UTF-8; a surrogate without its partner becomes
// U+FFFD, an odd last byte is left out.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian);
