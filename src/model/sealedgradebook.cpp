/*
 * Turns a plain gradebook into an encrypted file and back, under a key derived from a password. To
 * open a file, its header is read first, the key is derived with the salt and costs found there,
 * and the bytes are then decrypted with that key. Sealing copies the key's own header into the
 * file, so one key can seal again and again without a new derivation, while each call draws a new
 * nonce. The header's offsets stand as numbers in both the writing and the reading code and must
 * change together.
 */
#include "sealedgradebook.h"

#include <sodium.h>

#include <cstring>

namespace
{
bool initialised()
{
    // sodium_init gives 1 when the library was already started, so only a negative result is a
    // failure.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

constexpr unsigned char tag[16] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                   0xFF, 'Q',  'L',  'C',  'R',  'Y',  'P',  'T'};
constexpr uint16_t containerVersion = 1;
constexpr unsigned char algorithms = 1;
constexpr size_t keyBytes = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr size_t nonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
// The fixed offsets rest on these sizes: the salt at 28 ends at 44, and the nonce there ends at
// 68, where the encrypted text begins.
static_assert(nonceBytes == 24 && keyBytes == 32 && crypto_pwhash_SALTBYTES == 16);
static_assert(crypto_aead_xchacha20poly1305_ietf_ABYTES == sealedTagBytes);

// The costs written: those of a password manager's interactive unlock.
constexpr uint32_t ourPasses = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr uint32_t ourMemoryKiB = crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024;
// The most a file may ask for: a few seconds, a quarter of a GiB.
constexpr uint32_t mostPasses = crypto_pwhash_OPSLIMIT_SENSITIVE;
constexpr uint32_t mostMemoryKiB = crypto_pwhash_MEMLIMIT_MODERATE / 1024;

void put16(unsigned char *at, uint16_t value)
{
    at[0] = static_cast<unsigned char>(value);
    at[1] = static_cast<unsigned char>(value >> 8);
}

void put32(unsigned char *at, uint32_t value)
{
    // Lowest byte first: 65536 (0x00010000) becomes the bytes 00 00 01 00.
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

uint32_t get32(const unsigned char *at)
{
    // Each byte is widened before its shift; as an int, a top byte of 0x80 or more would not fit.
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

// Everything of the header but the nonce.
void writeHeader(unsigned char *out, const SealedHeader &header)
{
    std::memcpy(out, tag, sizeof tag);
    put16(out + 16, header.version);
    out[18] = algorithms;
    out[19] = 0;
    put32(out + 20, header.passes);
    put32(out + 24, header.memoryKiB);
    std::memcpy(out + 28, header.salt.data(), header.salt.size());
}

const unsigned char *asBytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char *>(text.data());
}
} // namespace

const char *const sealedRefusal = "the file is damaged, or this is not its password";

bool isSealedGradebook(std::string_view bytes)
{
    return bytes.size() >= sizeof tag && std::memcmp(bytes.data(), tag, sizeof tag) == 0;
}

bool readSealedHeader(std::string_view bytes, SealedHeader &header, std::string &error)
{
    if (!isSealedGradebook(bytes)) {
        error = "not an encrypted gradebook";
        return false;
    }
    // The shortest file accepted is 84 bytes, an empty gradebook. openSealedGradebook relies on
    // this when it subtracts both sizes from the length.
    if (bytes.size() < sealedHeaderBytes + sealedTagBytes) {
        error = "the file ends too early";
        return false;
    }
    const unsigned char *in = asBytes(bytes);
    SealedHeader read;
    read.version = static_cast<uint16_t>(in[16] | in[17] << 8);
    if (read.version != containerVersion || in[18] != algorithms || in[19] != 0) {
        error = "the file is encrypted in a way this version of Quillane does not know";
        return false;
    }
    read.passes = get32(in + 20);
    read.memoryKiB = get32(in + 24);
    // The costs are checked before a key is derived, since they come from the file and nothing has
    // authenticated them yet.
    if (read.passes < crypto_pwhash_OPSLIMIT_MIN || read.passes > mostPasses ||
        read.memoryKiB < crypto_pwhash_MEMLIMIT_MIN / 1024 || read.memoryKiB > mostMemoryKiB) {
        error = "the file's key settings are out of range";
        return false;
    }
    std::memcpy(read.salt.data(), in + 28, read.salt.size());
    // Assigned only after every check, so a refused file leaves the caller's header as it was.
    header = read;
    return true;
}

GradebookKey::~GradebookKey()
{
    sodium_free(m_key); // wipes it
}

std::unique_ptr<GradebookKey> GradebookKey::make(std::string_view password,
                                                 const SealedHeader &header)
{
    if (!initialised() || password.empty())
        return nullptr;
    std::unique_ptr<GradebookKey> key(new GradebookKey);
    key->m_header = header;
    key->m_key = static_cast<unsigned char *>(sodium_malloc(keyBytes));
    // The password, too, is in guarded memory while the key is derived from it.
    auto *typed = static_cast<char *>(sodium_malloc(password.size()));
    // Either allocation can fail alone. sodium_free accepts null, and the key's own buffer is
    // freed by its destructor on return.
    if (!key->m_key || !typed) {
        sodium_free(typed);
        return nullptr;
    }
    std::memcpy(typed, password.data(), password.size());
    const int result =
        crypto_pwhash(key->m_key, keyBytes, typed, password.size(), header.salt.data(),
                      header.passes, size_t(header.memoryKiB) * 1024, crypto_pwhash_ALG_ARGON2ID13);
    sodium_free(typed);
    if (result != 0)
        return nullptr;
    // From here a write to the key ends the process; sodium_free lifts the protection itself
    // before it wipes.
    sodium_mprotect_readonly(key->m_key);
    return key;
}

std::unique_ptr<GradebookKey> GradebookKey::create(std::string_view password)
{
    if (!initialised())
        return nullptr;
    SealedHeader header;
    header.passes = ourPasses;
    header.memoryKiB = ourMemoryKiB;
    // With a new salt the same password gives a different key each time.
    randombytes_buf(header.salt.data(), header.salt.size());
    return make(password, header);
}

std::unique_ptr<GradebookKey> GradebookKey::derive(std::string_view password,
                                                   const SealedHeader &header)
{
    return make(password, header);
}

bool GradebookKey::isPassword(std::string_view password) const
{
    const std::unique_ptr<GradebookKey> other = make(password, m_header);
    // Compared in constant time. A derivation that fails for lack of memory also answers false.
    return other && sodium_memcmp(other->m_key, m_key, keyBytes) == 0;
}

std::string sealGradebook(std::string_view plain, const GradebookKey &key)
{
    if (!initialised())
        return {};
    std::string out(sealedHeaderBytes + plain.size() + sealedTagBytes, '\0');
    auto *bytes = reinterpret_cast<unsigned char *>(out.data());
    writeHeader(bytes, key.header());
    // The nonce must be in place before encrypting, because the whole 68-byte header is
    // authenticated along with the text.
    randombytes_buf(bytes + 44, nonceBytes);
    unsigned long long written = 0;
    // Writes the encrypted text and its tag, filling the rest of the buffer exactly: 1000 plain
    // bytes give 68 + 1000 + 16 = 1084.
    crypto_aead_xchacha20poly1305_ietf_encrypt(bytes + sealedHeaderBytes, &written, asBytes(plain),
                                               plain.size(), bytes, sealedHeaderBytes, nullptr,
                                               bytes + 44, key.bytes());
    return out;
}

bool openSealedGradebook(std::string_view bytes, const GradebookKey &key, std::string &plain,
                         std::string &error)
{
    SealedHeader header;
    if (!readSealedHeader(bytes, header, error))
        return false;
    // A key made with another salt or other costs cannot fit, so the file is refused without
    // decrypting, with the same error as a wrong password.
    if (header.passes != key.header().passes || header.memoryKiB != key.header().memoryKiB ||
        header.salt != key.header().salt) {
        error = sealedRefusal;
        return false;
    }
    const unsigned char *in = asBytes(bytes);
    std::string out(bytes.size() - sealedHeaderBytes - sealedTagBytes, '\0');
    unsigned long long length = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char *>(out.data()), &length, nullptr, in + sealedHeaderBytes,
            bytes.size() - sealedHeaderBytes, in, sealedHeaderBytes, in + 44, key.bytes()) != 0) {
        // The buffer is wiped on failure, and the caller's text is replaced only on success.
        sodium_memzero(out.data(), out.size());
        error = sealedRefusal;
        return false;
    }
    plain = std::move(out);
    return true;
}

void wipeText(std::string &text)
{
    // Zeros go first: clear() only resets the length and would leave the characters in memory.
    sodium_memzero(text.data(), text.size());
    text.clear();
}
