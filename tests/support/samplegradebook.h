#pragma once

#include "gradebook.h"

#include <cstdint>

// Generated gradebooks for tests and benchmarks: every record kind filled with varied,
// reproducible content.
struct SampleShape {
    int students = 3;
    int terms = 2;       // besides the year overview
    int categories = 2;  // per term, besides its overview
    int assignments = 3; // per category
    int attendanceDates = 2;
    bool longTexts = false; // notes past the 255- and 65534-byte length prefixes
    uint32_t seed = 1;
};

Gradebook makeSampleGradebook(const SampleShape &shape);
