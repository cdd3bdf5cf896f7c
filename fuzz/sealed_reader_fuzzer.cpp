// libFuzzer target: the reader of encrypted gradebooks must turn any bytes into the plain
// gradebook or an error, never a part of one. Inputs that name cheap key settings are opened
// with the key of the password "fuzz" (the committed corpus is sealed so); whatever opens must
// read as a gradebook or give an error, and seal and open again unchanged.

#include "gradebookformat.h"
#include "sealedgradebook.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    SealedHeader header;
    std::string error;
    if (!readSealedHeader(bytes, header, error)) {
        if (error.empty())
            std::abort();
        return 0;
    }
    // A derivation with our own costs takes a tenth of a second: only cheap ones are tried.
    if (header.passes > 2 || header.memoryKiB > 64)
        return 0;
    const std::unique_ptr<GradebookKey> key = GradebookKey::derive("fuzz", header);
    if (!key)
        std::abort();
    std::string plain = "untouched";
    if (!openSealedGradebook(bytes, *key, plain, error)) {
        if (error.empty() || plain != "untouched")
            std::abort();
        return 0;
    }
    std::string again;
    if (!openSealedGradebook(sealGradebook(plain, *key), *key, again, error) || again != plain)
        std::abort();
    Gradebook gradebook;
    if (!readGradebook(plain, FileFormat::Current, gradebook, error) && error.empty())
        std::abort();
    return 0;
}
