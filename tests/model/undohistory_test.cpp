#include "gradebookformat.h"
#include "samplegradebook.h"
#include "undohistory.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>

TEST(UndoHistory, StepsUndoAndRedoAndKnowTheSavedState)
{
    UndoHistory history;
    EXPECT_FALSE(history.record("Nothing", {}, "abcdef", "abcdef")); // no change, no step
    ASSERT_TRUE(history.record("First", {1, 2, 3, 4}, "abcdef", "abXXef"));
    ASSERT_TRUE(history.record("Second", {}, "abXXef", "abXXefgh"));
    EXPECT_EQ(history.undoName(), "Second");
    EXPECT_FALSE(history.isClean());

    auto back = history.undone("abXXefgh");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, "abXXef");
    history.stepBack();
    EXPECT_EQ(history.undoName(), "First");
    EXPECT_EQ(history.redoName(), "Second");
    EXPECT_EQ(history.undoPlace().column, 4);
    back = history.undone("abXXef");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, "abcdef");
    history.stepBack();
    EXPECT_TRUE(history.isClean()); // back where it started
    EXPECT_FALSE(history.canUndo());

    // Records that differ from what a step left behind are never patched.
    EXPECT_FALSE(history.redone("zzzzzz"));
    EXPECT_EQ(*history.redone("abcdef"), "abXXef");
    history.stepForward();
    history.setClean();

    // A new change drops what was undone; the saved state is then out of reach... until saved.
    ASSERT_TRUE(history.record("Third", {}, "abXXef", "ab"));
    EXPECT_FALSE(history.canRedo());
    EXPECT_FALSE(history.isClean());
    history.stepBack();
    EXPECT_TRUE(history.isClean());
}

TEST(UndoHistory, TheOldestStepsGoPastTheBudget)
{
    UndoHistory history(4096);
    std::string state(1000, 'a');
    for (int i = 0; i < 100; ++i) {
        // Each step adds 100 bytes at the end, so each holds about that much.
        const std::string next = state + std::string(100, static_cast<char>('b' + i % 20));
        ASSERT_TRUE(history.record("Step", {}, state, next));
        state = next;
    }
    EXPECT_LE(history.bytes(), 4096u);
    EXPECT_LT(history.stepCount(), 100u);
    EXPECT_GT(history.stepCount(), 1u);
    // What is left still undoes, step by step.
    while (history.canUndo()) {
        auto back = history.undone(state);
        ASSERT_TRUE(back);
        state = *back;
        history.stepBack();
    }
    EXPECT_FALSE(history.isClean()); // the saved state was dropped with the oldest steps
}

TEST(UndoHistory, RandomCommandsUndoToTheOriginalBytesAndRedoToTheFinalOnes)
{
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SampleShape shape;
        shape.students = 12;
        shape.seed = seed;
        Gradebook g = makeSampleGradebook(shape);
        CClass &cls = g.cls;
        std::mt19937 random(seed);
        auto pick = [&](int n) { return n <= 0 ? 0 : static_cast<int>(random() % unsigned(n)); };
        const std::function<void()> commands[] = {
            [&] { // a typed mark
                if (cls.GetStudentCount() == 0)
                    return;
                cls.m_nCurrentTerm = 1 + pick(cls.GetTermCount() - 1);
                const int group = 1 + pick(cls.GetGroupCount() - 1);
                const CGroupDefinition *def = cls.GetGroupDefinition(group);
                if (!def || def->m_arrAssignments.empty())
                    return;
                cls.GetStudent(pick(cls.GetStudentCount()))
                    .GetAssignment(pick(def->GetAssignmentCount()), group, cls.m_nCurrentTerm)
                    ->SetText(std::to_string(pick(100)));
            },
            [&] { // a mark typed for every third student, of varying length
                cls.m_nCurrentTerm = 1 + pick(cls.GetTermCount() - 1);
                const int group = 1 + pick(cls.GetGroupCount() - 1);
                const CGroupDefinition *def = cls.GetGroupDefinition(group);
                if (!def || def->m_arrAssignments.empty())
                    return;
                const int assignment = pick(def->GetAssignmentCount());
                for (int s = pick(3); s < cls.GetStudentCount(); s += 3)
                    cls.GetStudent(s)
                        .GetAssignment(assignment, group, cls.m_nCurrentTerm)
                        ->SetText(std::to_string(pick(1000)));
            },
            [&] { cls.AddStudent("N" + std::to_string(pick(99)), "New"); },
            [&] {
                if (cls.GetStudentCount() > 1)
                    cls.RemoveStudent(pick(cls.GetStudentCount()));
            },
            [&] {
                cls.m_nCurrentTerm = 1 + pick(cls.GetTermCount() - 1);
                cls.AddGroup();
                cls.AddAssignment("0", "Added", cls.GetGroupCount() - 1);
            },
            [&] {
                cls.m_nCurrentTerm = 1 + pick(cls.GetTermCount() - 1);
                if (cls.GetGroupCount() > 1)
                    cls.RemoveGroup(1 + pick(cls.GetGroupCount() - 1));
            },
            [&] {
                cls.m_nCurrentTerm = 1 + pick(cls.GetTermCount() - 1);
                if (cls.GetGroupCount() > 2)
                    cls.MoveGroup(1, cls.GetGroupCount() - 1);
            },
            [&] { cls.InsertTerm(cls.GetTermCount()); },
            [&] {
                if (cls.GetTermCount() > 2)
                    cls.RemoveTerm(1 + pick(cls.GetTermCount() - 1));
            },
            [&] { cls.m_strNotes += "n"; },
            [&] {
                cls.AddAttendDate({1, 2, 2026});
            },
        };
        UndoHistory history;
        const std::string original = writeGradebook(cls, "", 0);
        std::string state = original;
        for (int i = 0; i < 60; ++i) {
            commands[pick(std::size(commands))]();
            const std::string after = writeGradebook(cls, "", 0);
            history.record("Command", {}, state, after);
            state = after;
        }
        const std::string final = state;
        while (history.canUndo()) {
            auto back = history.undone(state);
            ASSERT_TRUE(back) << seed;
            Gradebook decoded; // every intermediate state is a readable gradebook
            std::string error;
            ASSERT_TRUE(readGradebook(*back, FileFormat::Current, decoded, error)) << error;
            state = *back;
            history.stepBack();
        }
        EXPECT_EQ(state, original) << seed;
        while (history.canRedo()) {
            auto forward = history.redone(state);
            ASSERT_TRUE(forward) << seed;
            state = *forward;
            history.stepForward();
        }
        EXPECT_EQ(state, final) << seed;
    }
}

namespace
{

// Undoes every step from `final`, which must give `original`, then redoes them all, which must
// give `final` again.
void expectUndoAndRedoAll(UndoHistory &history, const std::string &original,
                          const std::string &final)
{
    std::string state = final;
    while (history.canUndo()) {
        auto back = history.undone(state);
        ASSERT_TRUE(back);
        state = *back;
        history.stepBack();
    }
    EXPECT_EQ(state, original);
    while (history.canRedo()) {
        auto forward = history.redone(state);
        ASSERT_TRUE(forward);
        state = *forward;
        history.stepForward();
    }
    EXPECT_EQ(state, final);
}

// Bytes like a record's: mostly small numbers and zeros, with repeats, so that anchors can
// match in the wrong place.
std::string recordLikeBytes(std::mt19937 &random, size_t size)
{
    std::string bytes(size, '\0');
    for (char &byte : bytes)
        byte = random() % 3 == 0 ? static_cast<char>('0' + random() % 4) : '\0';
    return bytes;
}

} // namespace

TEST(UndoHistory, RandomInsertionsDeletionsAndReplacementsUndoAndRedoExactly)
{
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        auto pick = [&](size_t n) { return n == 0 ? size_t{0} : size_t{random() % n}; };
        UndoHistory history;
        const std::string original = recordLikeBytes(random, pick(10000));
        std::string state = original;
        for (int step = 0; step < 30; ++step) {
            std::string next = state;
            // Some steps touch many places a little, others few places by up to 3 KB.
            const bool many = step % 3 == 0;
            const size_t edits = 1 + pick(many ? 100 : 4);
            const size_t longest = many || step % 2 == 0 ? 40 : 3000;
            for (size_t e = 0; e < edits; ++e) {
                const size_t at = pick(next.size() + 1);
                const std::string bytes = recordLikeBytes(random, 1 + pick(longest));
                switch (random() % 3) {
                case 0:
                    next.insert(at, bytes);
                    break;
                case 1:
                    next.erase(at, bytes.size());
                    break;
                default:
                    next.replace(at, bytes.size(), bytes);
                }
            }
            if (step == 17)
                next = recordLikeBytes(random, pick(5000)); // nothing in common, or empty
            history.record("Step", {}, state, next);
            state = next;
        }
        SCOPED_TRACE(seed);
        expectUndoAndRedoAll(history, original, state);
    }
}

TEST(UndoHistory, AChangeToEveryRecordHoldsWhatChangedNotTheWholeEncoding)
{
    // 500 records of 400 bytes; a few bytes inserted into each and a count changed in each,
    // as adding an assignment to every student does.
    std::mt19937 random(7);
    std::string before, after;
    for (int r = 0; r < 500; ++r) {
        const std::string head = "student " + std::to_string(r),
                          body = recordLikeBytes(random, 400);
        before += head + '\x0a' + body;
        after += head + '\x0b' + body.substr(0, 300) + "NEW" + body.substr(300);
    }
    UndoHistory history;
    ASSERT_TRUE(history.record("Add Assignment", {}, before, after));
    // Two ranges a record, a few dozen bytes, where each record encodes in over 400.
    EXPECT_LT(history.bytes(), 500u * 64);
    expectUndoAndRedoAll(history, before, after);
}

TEST(UndoHistory, AStepWhoseBytesAreNotFoundIsRefused)
{
    // Three separate changes, so the step holds three ranges; each must be found as it was left.
    const std::string filler(100, '.');
    const std::string before = "A" + filler + "B" + filler + "C";
    const std::string after = "a" + filler + "bb" + filler;
    UndoHistory history;
    ASSERT_TRUE(history.record("Step", {}, before, after));
    const struct {
        std::string current;
        std::optional<std::string> undone;
    } cases[] = {
        {after, before},
        {"x" + filler + "bb" + filler, std::nullopt}, // the first range differs
        {"a" + filler + "bX" + filler, std::nullopt}, // the second
        {"a" + filler + "b", std::nullopt},           // cut short
        {"", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(history.undone(c.current), c.undone) << c.current;
    EXPECT_FALSE(history.redone(before)); // nothing to redo yet
    history.stepBack();
    EXPECT_FALSE(history.redone(after));
    EXPECT_EQ(history.redone(before), after);
}

// Steps joined into one: undone and redone as a whole, named as the last; the saved state keeps
// its meaning when it was before or after them, and is lost when it lay between them.
TEST(UndoHistory, JoinedStepsAreOneStepAndKeepTheSavedStateAtTheirEnds)
{
    struct Case {
        int savedAfter; // steps recorded when saved: 1 before the joined ones, 4 after them
        bool cleanAtEnd;
        bool cleanAtStart;
    };
    const Case cases[] = {{0, false, false},
                          {1, false, true},
                          {2, false, false},
                          {3, false, false},
                          {4, true, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.savedAfter);
        UndoHistory history;
        const std::string states[] = {"a", "ab", "abc", "abcd", "abcde"};
        if (c.savedAfter == 0)
            history.setNeverClean();
        ASSERT_TRUE(history.record("Typing", {}, states[0], states[1]));
        const size_t mark = history.mark();
        for (int i = 1; i < 4; ++i) {
            if (c.savedAfter == i)
                history.setClean();
            ASSERT_TRUE(history.record("Row " + std::to_string(i), {0, 0, i, -1}, states[i],
                                       states[i + 1]));
        }
        if (c.savedAfter == 4)
            history.setClean();
        ASSERT_TRUE(history.joinSince(mark, states[4]));
        EXPECT_EQ(history.stepCount(), 2u);
        EXPECT_EQ(history.undoName(), "Row 3");
        EXPECT_EQ(history.undoPlace().student, 3);
        EXPECT_EQ(history.isClean(), c.cleanAtEnd);
        ASSERT_EQ(history.undone(states[4]), states[1]);
        history.stepBack();
        EXPECT_EQ(history.isClean(), c.cleanAtStart);
        EXPECT_EQ(history.redone(states[1]), states[4]);
    }
    // Fewer than two steps since the mark, or records that are not what they left: nothing.
    UndoHistory history;
    ASSERT_TRUE(history.record("One", {}, "a", "ab"));
    EXPECT_FALSE(history.joinSince(0, "ab"));
    ASSERT_TRUE(history.record("Two", {}, "ab", "abc"));
    EXPECT_FALSE(history.joinSince(0, "xyz"));
    EXPECT_EQ(history.stepCount(), 2u);
    // Steps that undo one another leave no step.
    ASSERT_TRUE(history.record("Three", {}, "abc", "ab"));
    ASSERT_TRUE(history.joinSince(1, "ab"));
    EXPECT_EQ(history.stepCount(), 1u);
    EXPECT_EQ(history.undoName(), "One");
}
