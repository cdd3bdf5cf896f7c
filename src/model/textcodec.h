#pragma once

#include <string>
#include <string_view>

// Gradebook texts are UTF-8. Older files carry Windows-1252, so bytes that are not valid
// UTF-8 are taken as Windows-1252 and converted.
bool isValidUtf8(std::string_view bytes);
std::string windows1252ToUtf8(std::string_view bytes);
std::string decodeStoredText(std::string_view bytes);
