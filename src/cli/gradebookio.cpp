#include "gradebookio.h"

#include "filestorage.h"
#include "gradebookformat.h"

#include <cstdio>
#include <stdexcept>

Gradebook loadGradebook(const std::string &path)
{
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
