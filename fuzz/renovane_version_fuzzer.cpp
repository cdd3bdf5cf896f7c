// libFuzzer target: the version comparison. Two texts (split at the first NUL byte) parse
// or are refused, and the newer-than rule is a strict order: never newer than itself, never
// both ways, and the same as comparing (major, minor) as numbers.

#include "version.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const qsizetype split = bytes.indexOf('\0');
    const auto a = Version::parse(QString::fromUtf8(split < 0 ? bytes : bytes.left(split)));
    const auto b =
        Version::parse(QString::fromUtf8(split < 0 ? QByteArray() : bytes.mid(split + 1)));
    for (const auto &v : {a, b})
        if (v && (v->major < 0 || v->minor < 0 || v->isNewerThan(*v)))
            std::abort();
    if (a && b) {
        if (a->isNewerThan(*b) && b->isNewerThan(*a))
            std::abort();
        const bool byNumbers = std::pair(a->major, a->minor) > std::pair(b->major, b->minor);
        if (a->isNewerThan(*b) != byNumbers)
            std::abort();
    }
    return 0;
}
