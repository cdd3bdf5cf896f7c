#include "anchorsearch.h"

#include <algorithm>
#include <cstring>

namespace
{

// An anchor counts only where the sides go on agreeing this far: records are alike (each
// student's terms and categories have the same layout), so after a term removed from a student
// the next term's first bytes would match the removed one's by chance, and the step would keep
// a replaced range for each term instead of one removed range.
constexpr size_t agreement = 64;

uint64_t anchorHash(std::string_view text, size_t at)
{
    static_assert(AnchorSearch::anchorSize == 16);
    uint64_t low, high;
    std::memcpy(&low, text.data() + at, 8);
    std::memcpy(&high, text.data() + at + 8, 8);
    return (low ^ (high * 0x9E3779B97F4A7C15u)) * 0xC2B2AE3D27D4EB4Fu;
}

// Whether the sides agree from these offsets for `agreement` bytes, or to the end of one.
bool agree(std::string_view a, size_t atA, std::string_view b, size_t atB)
{
    const size_t n = std::min({agreement, a.size() - atA, b.size() - atB});
    return std::memcmp(a.data() + atA, b.data() + atB, n) == 0;
}

} // namespace

std::optional<AnchorSearch::Skip> AnchorSearch::find(std::string_view a, std::string_view b,
                                                     size_t &work)
{
    ++m_search;
    for (size_t s = 0; s <= window && work > 0; ++s, --work) {
        const bool inA = s + anchorSize <= a.size(), inB = s + anchorSize <= b.size();
        if (!inA && !inB)
            break;
        if (inA) {
            const uint64_t hash = anchorHash(a, s);
            if (auto at = lookUp(m_b, hash); at && agree(a, s, b, *at))
                return Skip{s, *at};
            insert(m_a, hash, s);
        }
        if (inB) {
            const uint64_t hash = anchorHash(b, s);
            if (auto at = lookUp(m_a, hash); at && agree(a, *at, b, s))
                return Skip{*at, s};
            insert(m_b, hash, s);
        }
    }
    return std::nullopt;
}

// Two anchors of one hash keep the first, the nearer: at worst a range comes out longer than
// it needs to be.
void AnchorSearch::insert(Table &table, uint64_t hash, size_t offset) const
{
    uint64_t &slot = table[hash >> (64 - tableBits)];
    if (slot >> 32 != m_search)
        slot = m_search << 32 | offset;
}

std::optional<size_t> AnchorSearch::lookUp(const Table &table, uint64_t hash) const
{
    const uint64_t slot = table[hash >> (64 - tableBits)];
    if (slot >> 32 != m_search)
        return std::nullopt;
    return static_cast<size_t>(slot & 0xFFFFFFFFu);
}
