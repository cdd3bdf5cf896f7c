#pragma once

#include <algorithm>
#include <vector>

// Records are addressed by position only; these helpers keep that safe where a position
// may come from a damaged file or a stale selection.

template <typename T> T *at(std::vector<T> &list, int position)
{
    if (position < 0 || static_cast<size_t>(position) >= list.size())
        return nullptr;
    return &list[static_cast<size_t>(position)];
}

// Moves the entry at `from` to `to`, shifting the entries in between by one.
template <typename T> void moveEntry(std::vector<T> &list, int from, int to)
{
    auto first = list.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else if (to < from)
        std::rotate(first + to, first + from, first + from + 1);
}
