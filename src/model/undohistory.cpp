#include "undohistory.h"

#include <algorithm>

size_t UndoHistory::sizeOf(const Step &step)
{
    return sizeof(Step) + step.name.size() + step.before.size() + step.after.size();
}

bool UndoHistory::record(const std::string &name, const StepPlace &place,
                         const std::string &before, const std::string &after)
{
    if (before == after)
        return false;
    size_t prefix = 0;
    const size_t shorter = std::min(before.size(), after.size());
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    size_t suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;

    // What was undone cannot be redone after a new change.
    while (m_steps.size() > m_position) {
        m_bytes -= sizeOf(m_steps.back());
        m_steps.pop_back();
    }
    if (m_clean > static_cast<long>(m_position))
        m_clean = -1;

    Step step{name, place, prefix, before.substr(prefix, before.size() - prefix - suffix),
              after.substr(prefix, after.size() - prefix - suffix)};
    m_bytes += sizeOf(step);
    m_steps.push_back(std::move(step));
    ++m_position;

    // Within the budget, dropping the oldest steps; the newest always stays.
    while (m_bytes > m_budget && m_steps.size() > 1) {
        m_bytes -= sizeOf(m_steps.front());
        m_steps.pop_front();
        --m_position;
        m_clean = m_clean > 0 ? m_clean - 1 : -1;
    }
    return true;
}

std::optional<std::string> UndoHistory::patch(const std::string &current, size_t offset,
                                              const std::string &expected,
                                              const std::string &replacement)
{
    if (offset > current.size() || current.size() - offset < expected.size() ||
        current.compare(offset, expected.size(), expected) != 0)
        return std::nullopt;
    std::string result;
    result.reserve(current.size() - expected.size() + replacement.size());
    result.append(current, 0, offset);
    result.append(replacement);
    result.append(current, offset + expected.size(), std::string::npos);
    return result;
}

std::optional<std::string> UndoHistory::undone(const std::string &current) const
{
    if (!canUndo())
        return std::nullopt;
    const Step &step = m_steps[m_position - 1];
    return patch(current, step.offset, step.after, step.before);
}

std::optional<std::string> UndoHistory::redone(const std::string &current) const
{
    if (!canRedo())
        return std::nullopt;
    const Step &step = m_steps[m_position];
    return patch(current, step.offset, step.before, step.after);
}

void UndoHistory::clear()
{
    m_steps.clear();
    m_position = 0;
    m_clean = 0;
    m_bytes = 0;
}
