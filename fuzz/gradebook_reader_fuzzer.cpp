// libFuzzer target: the gradebook reader must turn any bytes into a gradebook or an error,
// and whatever it reads must write back and read again unchanged.

#include "gradebookformat.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    for (FileFormat format : {FileFormat::Current, FileFormat::Older}) {
        Gradebook gradebook;
        std::string error;
        if (!readGradebook(bytes, format, gradebook, error)) {
            if (error.empty())
                std::abort();
            continue;
        }
        const std::string written = writeGradebook(gradebook);
        Gradebook again;
        if (!readGradebook(written, FileFormat::Current, again, error))
            std::abort();
        if (writeGradebook(again) != written)
            std::abort();
    }
    return 0;
}
