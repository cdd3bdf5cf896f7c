#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where a change happened, so that undoing it can show the teacher the same place: the term
// and category chosen, and for typed values the student (class position) and grid column.
struct StepPlace {
    int term = 0;
    int group = 0;
    int student = -1;
    int column = -1;
};

// The undo history of one gradebook. A step keeps only the byte ranges that differ between the
// encoded records before and after a change, each with the unchanged stretch before it, so one
// typed mark costs a few bytes whatever the size of the class, and a change to every student
// (an assignment added, say) costs a few bytes per student rather than the whole encoding.
// Undoing patches the current encoding back; the caller decodes it. The history is bounded by
// the bytes its steps hold: past the budget the oldest steps are dropped.
class UndoHistory
{
public:
    static constexpr size_t defaultBudget = 64u * 1024 * 1024;
    explicit UndoHistory(size_t budgetBytes = defaultBudget) : m_budget(budgetBytes) {}

    // Records the change from `before` to `after`; false (nothing recorded) when they are the
    // same. Steps that were undone are gone.
    bool record(const std::string &name, const StepPlace &place, const std::string &before,
                const std::string &after);

    // Where the history stands now, for joinSince: it still names the same place after the
    // oldest steps were dropped for the budget.
    size_t mark() const { return m_dropped + m_position; }
    // Makes the steps done since `mark` one step, named and placed as the last of them, given
    // the current encoding: a window that writes as the teacher goes is undone as a whole. A
    // saved state between them is none of the history's any more. False when there were not
    // two steps to join (or the current encoding is not what they left behind).
    bool joinSince(size_t mark, const std::string &current);

    bool canUndo() const { return m_position > 0; }
    bool canRedo() const { return m_position < m_steps.size(); }
    std::string undoName() const { return canUndo() ? m_steps[m_position - 1].name : ""; }
    std::string redoName() const { return canRedo() ? m_steps[m_position].name : ""; }
    StepPlace undoPlace() const { return canUndo() ? m_steps[m_position - 1].place : StepPlace{}; }
    StepPlace redoPlace() const { return canRedo() ? m_steps[m_position].place : StepPlace{}; }

    // The encoding after undoing (redoing) the next step, given the current one; none when the
    // current encoding is not what the step left behind. The history does not move until
    // stepBack (stepForward) confirms that the caller took it.
    std::optional<std::string> undone(const std::string &current) const;
    std::optional<std::string> redone(const std::string &current) const;
    void stepBack() { --m_position; }
    void stepForward() { ++m_position; }

    // The saved state is here; isClean() until the history moves away from it.
    void setClean() { m_clean = static_cast<long>(m_position); }
    // No state of the history is the saved one (a repaired file, say).
    void setNeverClean() { m_clean = -1; }
    bool isClean() const { return m_clean == static_cast<long>(m_position); }
    void clear();

    size_t stepCount() const { return m_steps.size(); }
    size_t bytes() const { return m_bytes; }

private:
    // One differing range: `unchanged` bytes equal on both sides come before it, then
    // `removed` bytes of the encoding before the change became `added` bytes after it.
    struct Hunk {
        size_t unchanged = 0;
        size_t removed = 0;
        size_t added = 0;
    };
    struct Step {
        std::string name;
        StepPlace place;
        std::vector<Hunk> hunks;
        std::string bytes; // each hunk's removed bytes then its added bytes, in order
    };
    static size_t sizeOf(const Step &step);
    // Drops the oldest steps until the history is within its budget; the newest always stays.
    void dropOverBudget();
    static void findHunks(std::string_view before, std::string_view after, Step &step);
    static std::optional<std::string> patch(const std::string &current, const Step &step,
                                            bool undoing);

    std::deque<Step> m_steps;
    size_t m_position = 0; // steps before it are done, from it on undone
    long m_clean = 0;
    size_t m_bytes = 0;
    size_t m_budget;
    size_t m_dropped = 0; // steps dropped for the budget so far
};
