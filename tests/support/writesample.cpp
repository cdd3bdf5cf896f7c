// Writes a generated gradebook file, for pictures and trials by hand:
//   quillane-write-sample OUT.QL2 [STUDENTS]

#include "filestorage.h"
#include "gradebookformat.h"
#include "samplegradebook.h"

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: quillane-write-sample OUT.QL2 [STUDENTS]\n");
        return 2;
    }
    // The seed keeps its default, so the same number of students gives the same gradebook each
    // time.
    SampleShape shape;
    shape.students = argc == 3 ? std::stoi(argv[2]) : 32;
    shape.terms = 2;
    shape.categories = 3;
    shape.assignments = 4;
    std::string error;
    // The whole content is built in memory before saving starts. A failed save exits with 1, wrong
    // usage with 2.
    if (!saveFileSafely(argv[1], writeGradebook(makeSampleGradebook(shape)), false, error)) {
        std::fprintf(stderr, "quillane-write-sample: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
