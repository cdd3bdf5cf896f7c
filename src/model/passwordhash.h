#pragma once

#include <optional>
#include <string>

// Gradebook passwords are kept as salted Argon2id hashes. They keep others from opening the
// gradebook in Quillane; the file itself is not encrypted.

// The stored text for a password: empty for the empty password (no protection); none when
// the hash could not be made (no memory for it).
std::optional<std::string> hashPassword(const std::string &password);

// True when `password` is the one `stored` was made from. A stored text that is not such a
// hash matches nothing, and so does one made with other costs than ours: a file could
// otherwise name costs that take hours or all memory to check.
bool verifyPassword(const std::string &stored, const std::string &password);
