#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// Gradebooks with a password are encrypted. The file is a short header and then the whole plain
// gradebook (exactly the bytes of a gradebook without a password), encrypted and authenticated
// with XChaCha20-Poly1305 under a key that Argon2id derives from the password:
//
//   offset  size  field
//        0    16  tag: nine 0xFF bytes and "QLCRYPT" (no plain gradebook can start so: its
//                 first text would be 4 GiB long)
//       16     2  container version, little-endian: 1
//       18     1  algorithms: 1 (Argon2id 1.3 key, XChaCha20-Poly1305 cipher)
//       19     1  0
//       20     4  Argon2id passes, little-endian
//       24     4  Argon2id memory in KiB, little-endian
//       28    16  salt
//       44    24  nonce, new for every save
//       68     n  the plain gradebook, encrypted
//     68+n    16  authentication tag over the header and the encrypted gradebook
//
// A changed byte anywhere makes the whole file refuse to open: nothing is ever half read.

constexpr size_t sealedHeaderBytes = 68;
constexpr size_t sealedTagBytes = 16;

// The key-derivation settings and salt that the header of a sealed gradebook names.
struct SealedHeader {
    uint16_t version = 1;
    uint32_t passes = 0;
    uint32_t memoryKiB = 0;
    std::array<unsigned char, 16> salt{};
};

// True when `bytes` start with the tag of an encrypted gradebook.
bool isSealedGradebook(std::string_view bytes);

// Reads the header of an encrypted gradebook. Costs far beyond ours (which could make a file
// take hours or all memory to open) and unknown versions are refused with `error`.
bool readSealedHeader(std::string_view bytes, SealedHeader &header, std::string &error);

// The key of a gradebook's password, with the salt and costs it was derived with. The key
// lives in libsodium's guarded memory (locked in memory, between guard pages, read-only once
// made) and is wiped when the key is destroyed. The password itself is not kept.
class GradebookKey
{
public:
    ~GradebookKey();
    GradebookKey(const GradebookKey &) = delete;
    GradebookKey &operator=(const GradebookKey &) = delete;

    // The key for a new password: a new salt and our costs. None when there is no memory for
    // the derivation (or the password is empty: that is no password).
    static std::unique_ptr<GradebookKey> create(std::string_view password);
    // The key that `password` gives with the salt and costs of `header`; none when there is no
    // memory for it. Whether it is the right key shows only when the file is opened with it.
    static std::unique_ptr<GradebookKey> derive(std::string_view password,
                                                const SealedHeader &header);

    // True when `password` gives this very key (one more derivation).
    bool isPassword(std::string_view password) const;

    const SealedHeader &header() const { return m_header; }
    const unsigned char *bytes() const { return m_key; }

private:
    GradebookKey() = default;
    static std::unique_ptr<GradebookKey> make(std::string_view password,
                                              const SealedHeader &header);

    SealedHeader m_header;
    unsigned char *m_key = nullptr;
};

// The encrypted file of the plain gradebook `plain`, with a new nonce; empty only when the
// library could not be started.
std::string sealGradebook(std::string_view plain, const GradebookKey &key);

// The plain gradebook inside `bytes`. False, with `error`, when the file is cut short, was
// changed anywhere, or `key` is not its key: the two cannot be told apart.
bool openSealedGradebook(std::string_view bytes, const GradebookKey &key, std::string &plain,
                         std::string &error);

// The error of a file that does not open with the key given.
extern const char *const sealedRefusal;

// Overwrites `text` with zeros (in a way the compiler keeps) and empties it: for passwords.
void wipeText(std::string &text);
