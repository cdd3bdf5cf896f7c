#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

// Where a change happened, so that undoing it can show the teacher the same place: the term
// and category chosen, and for typed values the student (class position) and grid column.
struct StepPlace {
    int term = 0;
    int group = 0;
    int student = -1;
    int column = -1;
};

// The undo history of one gradebook. A step keeps only the bytes that differ between the
// encoded records before and after a change (the common beginning and end trimmed), so one
// typed mark costs a few bytes whatever the size of the class. Undoing patches the current
// encoding back; the caller decodes it. The history is bounded by the bytes its steps hold:
// past the budget the oldest steps are dropped.
class UndoHistory
{
public:
    static constexpr size_t defaultBudget = 64u * 1024 * 1024;
    explicit UndoHistory(size_t budgetBytes = defaultBudget) : m_budget(budgetBytes) {}

    // Records the change from `before` to `after`; false (nothing recorded) when they are the
    // same. Steps that were undone are gone.
    bool record(const std::string &name, const StepPlace &place, const std::string &before,
                const std::string &after);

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
    struct Step {
        std::string name;
        StepPlace place;
        size_t offset = 0;
        std::string before, after; // the differing bytes
    };
    static size_t sizeOf(const Step &step);
    static std::optional<std::string> patch(const std::string &current, size_t offset,
                                            const std::string &expected,
                                            const std::string &replacement);

    std::deque<Step> m_steps;
    size_t m_position = 0; // steps before it are done, from it on undone
    long m_clean = 0;
    size_t m_bytes = 0;
    size_t m_budget;
};
