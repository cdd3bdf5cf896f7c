#pragma once

#include <string>

// Gradebook passwords are kept as salted Argon2id hashes. They keep others from opening the
// gradebook in Quillane; the file itself is not encrypted.

// The stored text for a password: empty for the empty password (no protection).
std::string hashPassword(const std::string &password);

// True when `password` is the one `stored` was made from. A stored text that is not such a
// hash matches nothing.
bool verifyPassword(const std::string &stored, const std::string &password);
