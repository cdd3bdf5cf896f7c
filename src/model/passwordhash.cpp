#include "passwordhash.h"

#include <sodium.h>

namespace
{
bool initialised()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

constexpr unsigned long long opsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr size_t memLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;
} // namespace

std::optional<std::string> hashPassword(const std::string &password)
{
    if (password.empty())
        return std::string();
    char hash[crypto_pwhash_STRBYTES];
    if (!initialised() ||
        crypto_pwhash_str(hash, password.data(), password.size(), opsLimit, memLimit) != 0)
        return std::nullopt;
    return std::string(hash);
}

bool verifyPassword(const std::string &stored, const std::string &password)
{
    // crypto_pwhash_str_verify wants a terminated text of less than STRBYTES.
    if (!initialised() || stored.empty() || stored.size() >= crypto_pwhash_STRBYTES ||
        stored.find('\0') != std::string::npos)
        return false;
    // The stored text carries its own costs; only ours are ever paid.
    if (crypto_pwhash_str_needs_rehash(stored.c_str(), opsLimit, memLimit) != 0)
        return false;
    return crypto_pwhash_str_verify(stored.c_str(), password.data(), password.size()) == 0;
}
