#include "undohistory.h"

#include "anchorsearch.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

namespace
{

// The length of the common beginning of `a` and `b`, compared a block at a time (memcmp is
// many times faster than a byte loop on the megabytes of a large class).
size_t commonPrefix(std::string_view a, std::string_view b)
{
    constexpr size_t block = 64;
    const size_t shorter = std::min(a.size(), b.size());
    size_t n = 0;
    while (n + block <= shorter && std::memcmp(a.data() + n, b.data() + n, block) == 0)
        n += block;
    while (n < shorter && a[n] == b[n])
        ++n;
    return n;
}

size_t commonSuffix(std::string_view a, std::string_view b)
{
    const size_t shorter = std::min(a.size(), b.size());
    size_t n = 0;
    while (n < shorter && a[a.size() - 1 - n] == b[b.size() - 1 - n])
        ++n;
    return n;
}

} // namespace

size_t UndoHistory::sizeOf(const Step &step)
{
    return sizeof(Step) + step.name.size() + step.hunks.size() * sizeof(Hunk) + step.bytes.size();
}

void UndoHistory::findHunks(std::string_view before, std::string_view after, Step &step)
{
    // Linear in the encodings' size: the common stretches are compared a block at a time, and
    // the searches past the differences are bounded together. A difference with no anchor
    // within the search's window (or past the bound) ends the comparison, the rest becoming one
    // range, as it does for encodings with nothing in common.
    std::unique_ptr<AnchorSearch> search; // made at the first difference that needs one
    size_t work = (before.size() + after.size()) / 4 + AnchorSearch::window;
    size_t i = 0, j = 0, lastEnd = 0;
    while (true) {
        const size_t same = commonPrefix(before.substr(i), after.substr(j));
        i += same;
        j += same;
        if (i == before.size() && j == after.size())
            break;
        std::optional<AnchorSearch::Skip> skip;
        if (i < before.size() && j < after.size()) {
            if (!search)
                search = std::make_unique<AnchorSearch>();
            skip = search->find(before.substr(i), after.substr(j), work);
        }
        if (!skip) {
            // The rest differs as one range, less the end both share; it may be megabytes,
            // so it gets room of just its size.
            const size_t tail = commonSuffix(before.substr(i), after.substr(j));
            skip = AnchorSearch::Skip{before.size() - i - tail, after.size() - j - tail};
            step.bytes.reserve(step.bytes.size() + skip->a + skip->b);
        }
        step.hunks.push_back({i - lastEnd, skip->a, skip->b});
        step.bytes.append(before.substr(i, skip->a));
        step.bytes.append(after.substr(j, skip->b));
        i += skip->a;
        j += skip->b;
        lastEnd = i;
    }
    step.hunks.shrink_to_fit();
    step.bytes.shrink_to_fit();
}

bool UndoHistory::record(const std::string &name, const StepPlace &place, const std::string &before,
                         const std::string &after)
{
    if (before == after)
        return false;

    // What was undone cannot be redone after a new change.
    while (m_steps.size() > m_position) {
        m_bytes -= sizeOf(m_steps.back());
        m_steps.pop_back();
    }
    if (m_clean > static_cast<long>(m_position))
        m_clean = -1;

    Step step{name, place, {}, {}};
    findHunks(before, after, step);
    m_bytes += sizeOf(step);
    m_steps.push_back(std::move(step));
    ++m_position;
    dropOverBudget();
    return true;
}

void UndoHistory::dropOverBudget()
{
    while (m_bytes > m_budget && m_steps.size() > 1) {
        m_bytes -= sizeOf(m_steps.front());
        m_steps.pop_front();
        --m_position;
        ++m_dropped;
        m_clean = m_clean > 0 ? m_clean - 1 : -1;
    }
}

bool UndoHistory::joinSince(size_t mark, const std::string &current)
{
    const size_t first = mark > m_dropped ? mark - m_dropped : 0;
    if (m_position < first + 2)
        return false;
    // The encoding before the first of the steps, each undone from the newest back.
    std::string before = current;
    for (size_t i = m_position; i-- > first;) {
        std::optional<std::string> earlier = patch(before, m_steps[i], true);
        if (!earlier)
            return false;
        before = std::move(*earlier);
    }
    const std::string name = m_steps[m_position - 1].name;
    const StepPlace place = m_steps[m_position - 1].place;
    const bool savedBefore = m_clean >= 0 && m_clean <= static_cast<long>(first);
    const bool savedAfter = m_clean == static_cast<long>(m_position);
    const long cleanBefore = m_clean;
    // The joined steps go, and with them any that were undone after them.
    while (m_steps.size() > first) {
        m_bytes -= sizeOf(m_steps.back());
        m_steps.pop_back();
    }
    m_position = first;
    m_clean = savedBefore ? cleanBefore : -1;
    if (before != current) {
        Step step{name, place, {}, {}};
        findHunks(before, current, step);
        m_bytes += sizeOf(step);
        m_steps.push_back(std::move(step));
        ++m_position;
    }
    // Steps that changed nothing in the end leave no step; the saved state stays found.
    if (savedAfter)
        m_clean = static_cast<long>(m_position);
    dropOverBudget();
    return true;
}

std::optional<std::string> UndoHistory::patch(const std::string &current, const Step &step,
                                              bool undoing)
{
    std::string result;
    result.reserve(current.size() + step.bytes.size());
    size_t at = 0;   // in `current`
    size_t data = 0; // in step.bytes, where this hunk's removed bytes begin
    for (const Hunk &hunk : step.hunks) {
        const size_t expected = undoing ? hunk.added : hunk.removed;
        const size_t expectedAt = undoing ? data + hunk.removed : data;
        const size_t replacementAt = undoing ? data : data + hunk.removed;
        const size_t replacement = undoing ? hunk.removed : hunk.added;
        if (current.size() - at < hunk.unchanged + expected)
            return std::nullopt;
        result.append(current, at, hunk.unchanged);
        at += hunk.unchanged;
        if (current.compare(at, expected, step.bytes, expectedAt, expected) != 0)
            return std::nullopt;
        result.append(step.bytes, replacementAt, replacement);
        at += expected;
        data += hunk.removed + hunk.added;
    }
    result.append(current, at, std::string::npos);
    return result;
}

std::optional<std::string> UndoHistory::undone(const std::string &current) const
{
    if (!canUndo())
        return std::nullopt;
    return patch(current, m_steps[m_position - 1], true);
}

std::optional<std::string> UndoHistory::redone(const std::string &current) const
{
    if (!canRedo())
        return std::nullopt;
    return patch(current, m_steps[m_position], false);
}

void UndoHistory::clear()
{
    m_dropped += m_steps.size(); // a mark taken before names no step of the new history
    m_steps.clear();
    m_position = 0;
    m_clean = 0;
    m_bytes = 0;
}
