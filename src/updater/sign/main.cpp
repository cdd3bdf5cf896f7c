// renovane-sign: the maker's side of Renovane's checks.
//   renovane-sign keygen [--force] PUBLIC_KEY_FILE SECRET_KEY_FILE
//   renovane-sign sign SECRET_KEY_FILE SERVER_FILE     writes SERVER_FILE.sig
//   renovane-sign describe INSTALLER                   prints Update_Size and Update_SHA256
// Keys and signatures are base64 text. The secret key file is made readable by its owner only
// from the start; keygen never replaces existing key files (nor follows a link in their place)
// unless told to with --force.

#include "standardoptions.h"

#include <sodium.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

// Returns the exit status 1, so that a command can print its message and end in one statement.
int fail(const std::string &message)
{
    std::fprintf(stderr, "renovane-sign: %s\n", message.c_str());
    return 1;
}

// Binary mode keeps the bytes exactly as they are on disk, which the signature and the checksum
// depend on. When the file cannot be opened, `out` is left alone.
bool readFile(const std::string &path, std::string &out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), {});
    return true;
}

// Writes a new file with `mode` from its creation on. An existing file (or link) is an error,
// or with `replace` is removed first, so that a link left in its place is never followed.
bool writeNewFile(const std::string &path, const std::string &text, mode_t mode, bool replace,
                  std::string &error)
{
    // unlink() takes away a link itself, not the file it points to. A name that does not exist
    // (ENOENT) is no error, as there is nothing to replace.
    if (replace && ::unlink(path.c_str()) != 0 && errno != ENOENT) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    // O_EXCL makes the test for an existing file and the creation one step. Should something
    // appear under this name after the unlink above, the open fails instead of writing into it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) {
        error = errno == EEXIST ? path + " exists already; keygen --force replaces it"
                                : path + ": " + std::strerror(errno);
        return false;
    }
    ::fchmod(fd, mode); // whatever the umask
    size_t done = 0;
    while (done < text.size()) {
        // write() may take only part of the text, so the loop goes on from `done`: if 40 of 89
        // bytes were taken, the next call offers the remaining 49.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            // An interrupted call wrote nothing and is simply tried again.
            if (n < 0 && errno == EINTR)
                continue;
            // A write of zero bytes sets no errno, so it is reported as a full disk.
            error = path + ": " + std::strerror(n < 0 ? errno : ENOSPC);
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    // Some write errors show up only here, so success is reported only after both calls have
    // passed.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

std::string toBase64(const unsigned char *data, size_t size)
{
    // The encoded length counts the closing zero byte: 64 bytes of data need 88 characters and 1
    // for the zero. The resize below cuts the string back to the 88.
    std::string out(sodium_base64_encoded_len(size, sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), data, size, sodium_base64_VARIANT_ORIGINAL);
    out.resize(std::strlen(out.c_str()));
    return out;
}

bool fromBase64(std::string text, std::vector<unsigned char> &out, size_t expected)
{
    // The line break that keygen and sign put after the text must go first, because the decoder is
    // given no characters to ignore and would refuse it.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    out.assign(expected, 0);
    size_t length = 0;
    // Succeeds only for exactly `expected` bytes: longer data does not fit into `out` and fails in
    // the decoder, shorter data fails the length comparison.
    return sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &length,
                             nullptr, sodium_base64_VARIANT_ORIGINAL) == 0 &&
           length == expected;
}

int keygen(const std::string &publicPath, const std::string &secretPath, bool force)
{
    struct stat existing {
    };
    // Both paths are looked at before a key is made, so an existing public key file does not leave
    // a new secret key without its partner. lstat() also finds a link whose target is gone.
    if (!force)
        for (const std::string &path : {secretPath, publicPath})
            if (::lstat(path.c_str(), &existing) == 0)
                return fail(path + " exists already; keygen --force replaces it");
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(publicKey, secretKey);
    std::string error;
    // The secret key goes first; if it cannot be stored, no public key is written that nobody
    // could sign for.
    const bool secretWritten =
        writeNewFile(secretPath, toBase64(secretKey, sizeof secretKey) + "\n", 0600, force, error);
    // Wiped before the result is looked at, so that the failure path leaves no copy in this array
    // either.
    sodium_memzero(secretKey, sizeof secretKey);
    if (!secretWritten)
        return fail(error);
    if (!writeNewFile(publicPath, toBase64(publicKey, sizeof publicKey) + "\n", 0644, force, error))
        return fail(error);
    // Printed as a key=value line, the form in which the updater reads Public_Key from the Options
    // section of its installed settings.
    std::printf("Public_Key=%s\n", toBase64(publicKey, sizeof publicKey).c_str());
    return 0;
}

int sign(const std::string &secretPath, const std::string &serverPath)
{
    std::string secretText, message;
    std::vector<unsigned char> secretKey;
    // The length check also catches swapped files: a public key decodes to 32 bytes, not the 64 of
    // a secret key.
    if (!readFile(secretPath, secretText) ||
        !fromBase64(secretText, secretKey, crypto_sign_SECRETKEYBYTES))
        return fail(secretPath + " is not a secret key made by renovane-sign keygen");
    if (!readFile(serverPath, message))
        return fail("cannot read " + serverPath);
    unsigned char signature[crypto_sign_BYTES];
    // The signature covers the file's exact bytes. Any later edit, even of a line ending, needs a
    // new signature.
    crypto_sign_detached(signature, nullptr,
                         reinterpret_cast<const unsigned char *>(message.data()), message.size(),
                         secretKey.data());
    sodium_memzero(secretKey.data(), secretKey.size());
    // A signature is made again for each new server file: the old one is replaced.
    std::string error;
    if (!writeNewFile(serverPath + ".sig", toBase64(signature, sizeof signature) + "\n", 0644, true,
                      error))
        return fail(error);
    return 0;
}

int describe(const std::string &installerPath)
{
    std::string data;
    if (!readFile(installerPath, data))
        return fail("cannot read " + installerPath);
    unsigned char hash[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(hash, reinterpret_cast<const unsigned char *>(data.data()), data.size());
    // Two digits for each of the 32 bytes and a closing zero: 65 characters.
    char hex[crypto_hash_sha256_BYTES * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
    std::printf("Update_Size=%zu\nUpdate_SHA256=%s\n", data.size(), hex);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (const int status = answerStandardOptions(
            argc, argv, "renovane-sign",
            "Usage: renovane-sign keygen [--force] PUBLIC_KEY_FILE SECRET_KEY_FILE\n"
            "       renovane-sign sign SECRET_KEY_FILE SERVER_FILE\n"
            "       renovane-sign describe INSTALLER\n"
            "Make the key pair of an update server, sign its server file, and describe an "
            "installer\nfor it (size and SHA-256).\n");
        status >= 0)
        return status;
    // Must come before any other libsodium call. It returns 1 when the library is already set up,
    // so only a negative result is a failure.
    if (sodium_init() < 0)
        return fail("libsodium could not be started");
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "keygen" && argc == 4)
        return keygen(argv[2], argv[3], false);
    // --force is accepted only directly after keygen; anywhere else the call ends in the usage
    // text.
    if (command == "keygen" && argc == 5 && std::string(argv[2]) == "--force")
        return keygen(argv[3], argv[4], true);
    if (command == "sign" && argc == 4)
        return sign(argv[2], argv[3]);
    if (command == "describe" && argc == 3)
        return describe(argv[2]);
    std::fputs("usage: renovane-sign keygen [--force] PUBLIC_KEY_FILE SECRET_KEY_FILE\n"
               "       renovane-sign sign SECRET_KEY_FILE SERVER_FILE\n"
               "       renovane-sign describe INSTALLER\n",
               stderr);
    // Status 2 marks a wrong command line, as opposed to the 1 of a command that failed.
    return 2;
}
