// renovane-sign: the maker's side of Renovane's checks.
//   renovane-sign keygen PUBLIC_KEY_FILE SECRET_KEY_FILE
//   renovane-sign sign SECRET_KEY_FILE SERVER_FILE     writes SERVER_FILE.sig
//   renovane-sign describe INSTALLER                   prints Update_Size and Update_SHA256
// Keys and signatures are base64 text; the secret key file is made readable by its owner only.

#include <sodium.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{

int fail(const std::string &message)
{
    std::fprintf(stderr, "renovane-sign: %s\n", message.c_str());
    return 1;
}

bool readFile(const std::string &path, std::string &out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), {});
    return true;
}

bool writeFile(const std::string &path, const std::string &text, mode_t mode)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    ::chmod(path.c_str(), mode);
    out << text;
    return static_cast<bool>(out.flush());
}

std::string toBase64(const unsigned char *data, size_t size)
{
    std::string out(sodium_base64_encoded_len(size, sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), data, size, sodium_base64_VARIANT_ORIGINAL);
    out.resize(std::strlen(out.c_str()));
    return out;
}

bool fromBase64(std::string text, std::vector<unsigned char> &out, size_t expected)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    out.assign(expected, 0);
    size_t length = 0;
    return sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &length,
                             nullptr, sodium_base64_VARIANT_ORIGINAL) == 0 &&
           length == expected;
}

int keygen(const std::string &publicPath, const std::string &secretPath)
{
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(publicKey, secretKey);
    if (!writeFile(secretPath, toBase64(secretKey, sizeof secretKey) + "\n", 0600))
        return fail("cannot write " + secretPath);
    sodium_memzero(secretKey, sizeof secretKey);
    if (!writeFile(publicPath, toBase64(publicKey, sizeof publicKey) + "\n", 0644))
        return fail("cannot write " + publicPath);
    std::printf("Public_Key=%s\n", toBase64(publicKey, sizeof publicKey).c_str());
    return 0;
}

int sign(const std::string &secretPath, const std::string &serverPath)
{
    std::string secretText, message;
    std::vector<unsigned char> secretKey;
    if (!readFile(secretPath, secretText) ||
        !fromBase64(secretText, secretKey, crypto_sign_SECRETKEYBYTES))
        return fail(secretPath + " is not a secret key made by renovane-sign keygen");
    if (!readFile(serverPath, message))
        return fail("cannot read " + serverPath);
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_detached(signature, nullptr,
                         reinterpret_cast<const unsigned char *>(message.data()), message.size(),
                         secretKey.data());
    sodium_memzero(secretKey.data(), secretKey.size());
    if (!writeFile(serverPath + ".sig", toBase64(signature, sizeof signature) + "\n", 0644))
        return fail("cannot write " + serverPath + ".sig");
    return 0;
}

int describe(const std::string &installerPath)
{
    std::string data;
    if (!readFile(installerPath, data))
        return fail("cannot read " + installerPath);
    unsigned char hash[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(hash, reinterpret_cast<const unsigned char *>(data.data()), data.size());
    char hex[crypto_hash_sha256_BYTES * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
    std::printf("Update_Size=%zu\nUpdate_SHA256=%s\n", data.size(), hex);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (sodium_init() < 0)
        return fail("libsodium could not be started");
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "keygen" && argc == 4)
        return keygen(argv[2], argv[3]);
    if (command == "sign" && argc == 4)
        return sign(argv[2], argv[3]);
    if (command == "describe" && argc == 3)
        return describe(argv[2]);
    std::fputs("usage: renovane-sign keygen PUBLIC_KEY_FILE SECRET_KEY_FILE\n"
               "       renovane-sign sign SECRET_KEY_FILE SERVER_FILE\n"
               "       renovane-sign describe INSTALLER\n",
               stderr);
    return 2;
}
