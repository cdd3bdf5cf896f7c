#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Where two byte strings that differ at their start agree again, as the number of bytes each
// side skips to get there: the undo history's comparison of two encodings of the records uses
// it to step over an insertion, a removal or a replaced range and go on comparing.
//
// A place of agreement is an anchor, 16 bytes of one side found in the other, that the sides
// go on agreeing after. The search looks at each side's anchors in turn, nearest first, and
// returns the first pair found: the one the sides reach soonest (the least of the larger
// skip). It looks no further than `window` bytes along either side.
class AnchorSearch
{
public:
    static constexpr size_t anchorSize = 16;
    // Past a removed student (about 2 KB with 4 terms of 50 assignments) or a term removed
    // from every student; a larger change ends the comparison as one range.
    static constexpr size_t window = 8192;

    struct Skip {
        size_t a = 0, b = 0;
    };

    // None when no anchor is found within the window or before `work` runs out; `work` loses
    // one for each byte position looked at, so that a caller bounds the whole of its searches.
    std::optional<Skip> find(std::string_view a, std::string_view b, size_t &work);

private:
    // The first offset at which each anchor was seen on one side, by hash. A slot holds the
    // search's number beside the offset, so a new search needs no clearing.
    using Table = std::vector<uint64_t>;
    void insert(Table &table, uint64_t hash, size_t offset) const;
    std::optional<size_t> lookUp(const Table &table, uint64_t hash) const;

    Table m_a = Table(tableSize), m_b = Table(tableSize);
    uint64_t m_search = 0;

    // 64 KB a side, which the allocator hands back from its heap for the next step (a larger
    // block would come fresh from the kernel each time, page by page).
    static constexpr unsigned tableBits = 13;
    static constexpr size_t tableSize = size_t{1} << tableBits;
};
