#pragma once

#include "graphpainter.h"

struct PrintoutData;

// The graph of a choice of students (class positions) and items (counted from 1) at the
// data's level: the window's graph and the command line's draw the same.
GraphInput graphInputOf(const PrintoutData &data, int type, bool legend);
