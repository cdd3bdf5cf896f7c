#include "gradebookio.h"

#include "filestorage.h"
#include "gradebookformat.h"

#include <cstdint>
#include <cstdio>
#include <stdexcept>

#include <malloc.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A command reads one file and builds its records, then ends: the memory for both is taken
// from the heap at once and made present in one call, instead of page by page as it is first
// touched (a fault for every 4 KiB, which is most of a command's time on a virtual machine).
void prepareHeapFor(const std::string &path)
{
    struct stat info {
    };
    // Only for the sizes classes have (10,000 students: 19 MB): a larger file, damaged or not
    // a gradebook, is read as before rather than tripled in memory before it is refused.
    if (::stat(path.c_str(), &info) != 0 || info.st_size <= 0 || info.st_size > (32 << 20))
        return;
    // The file's bytes, the records (about as large again) and room to spare.
    const size_t bytes = static_cast<size_t>(info.st_size) * 3;
    // Large blocks from the heap too, and nothing given back while the command runs.
    mallopt(M_MMAP_THRESHOLD, 512 << 20);
    mallopt(M_TRIM_THRESHOLD, 1024 << 20);
    void *block = std::malloc(bytes);
    if (!block)
        return;
    const uintptr_t page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    const uintptr_t first = (reinterpret_cast<uintptr_t>(block) + page - 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(block) + bytes) & ~(page - 1);
    if (end > first)
        ::madvise(reinterpret_cast<void *>(first), end - first, MADV_POPULATE_WRITE);
    std::free(block);
}
} // namespace

Gradebook loadGradebook(const std::string &path)
{
    prepareHeapFor(path);
    std::string bytes, error;
    if (!readWholeFile(path, bytes, error))
        throw std::runtime_error(path + ": " + error);
    Gradebook gradebook;
    if (!readGradebook(bytes, formatForPath(path), gradebook, error))
        throw std::runtime_error(path + ": not a readable gradebook: " + error);
    // The commands go on with the repaired records, but never in silence: the file on the disk
    // still lacks the entries.
    if (gradebook.repaired)
        std::fprintf(stderr,
                     "quillane-cli: %s was damaged: some students lacked marks or attendance "
                     "entries of the class; they were added as not entered (the file is "
                     "unchanged)\n",
                     path.c_str());
    return gradebook;
}

void storeGradebook(const std::string &path, const Gradebook &gradebook)
{
    // A name ending in QLB would be read back as the older format.
    if (formatForPath(path) == FileFormat::Older)
        throw std::runtime_error(path + ": gradebooks are written as .QL2; choose a name "
                                        "that does not end in .QLB");
    std::string error;
    if (!saveFileSafely(path, writeGradebook(gradebook), true, error))
        throw std::runtime_error(path + ": could not be saved: " + error);
}
