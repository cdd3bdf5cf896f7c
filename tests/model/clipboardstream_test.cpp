/*
 * Turns part of a small sample gradebook into clipboard bytes and checks what readClipboardBlock
 * makes of them. Good blocks come from encodeAssignments and encodeStudents; bad ones are mostly
 * good ones with bytes changed, cut off or added, so the tests depend on the exact byte layout: a
 * four-byte kind, then counts, then the records. Notes on marks follow the marks under the tag
 * QLAN. A refusal must return false, and most tests also look at its message.
 */
#include "bytewriter.h"
#include "clipboardstream.h"
#include "samplegradebook.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(ClipboardStream, AssignmentsAndStudentsReadBackAsWritten)
{
    SampleShape shape;
    shape.students = 4;
    const Gradebook g = makeSampleGradebook(shape);
    ClipboardBlock block;
    std::string error;
    ASSERT_TRUE(readClipboardBlock(encodeAssignments(g.cls, 1, 1, 1, 2), block, error)) << error;
    EXPECT_EQ(block.kind, ClipboardBlock::Assignments);
    ASSERT_EQ(block.definitions.size(), 2u);
    EXPECT_EQ(block.definitions[0].m_strName,
              g.cls.m_arrTerms[1].m_arrGroups[1].m_arrAssignments[1].m_strName);
    ASSERT_EQ(block.sourceStudents, 4);
    // The copy starts at assignment 1, so column a of the block is assignment a + 1 of the class:
    // column 0 is assignment 1 and column 1 is assignment 2.
    for (int s = 0; s < 4; ++s)
        for (int a = 0; a < 2; ++a) {
            const CAssignment &mark = *g.cls.GetStudent(s).GetAssignment(a + 1, 1, 1);
            EXPECT_EQ(block.marks[size_t(s)][size_t(a)].m_bEntered, mark.m_bEntered);
            EXPECT_EQ(block.marks[size_t(s)][size_t(a)].m_fMark, mark.m_fMark);
        }

    ASSERT_TRUE(readClipboardBlock(encodeStudents(g.cls), block, error)) << error;
    EXPECT_EQ(block.kind, ClipboardBlock::Students);
    ASSERT_EQ(block.students.size(), 4u);
    EXPECT_EQ(block.students[3].id, g.cls.GetStudent(3).m_strID);
    EXPECT_EQ(block.students[3].lastName, g.cls.GetStudent(3).m_strLastName);
}

TEST(ClipboardStream, DamagedBlocksAreErrorsBeforeAnyLargeAllocation)
{
    SampleShape shape;
    shape.students = 3;
    const Gradebook g = makeSampleGradebook(shape);
    const std::string good = encodeAssignments(g.cls, 1, 1, 0, 2);
    // Takes the bytes by value, so each case damages its own copy. In an assignments block offset
    // 0 is the kind, 4 the span and 8 the number of students; in a students block the count is at
    // offset 4.
    auto withInt = [](std::string bytes, size_t at, int32_t value) {
        std::memcpy(bytes.data() + at, &value, 4);
        return bytes;
    };
    struct Case {
        const char *name;
        std::string bytes;
    };
    // Counts are tried negative, at the int32 maximum and just one too high: the block holds marks
    // for 3 students, so a count of 4 asks for more than is there. Bytes that include zeros need
    // an explicit length, as a plain literal would end at the first zero.
    const Case cases[] = {
        {"empty", ""},
        {"kind only", encodeNoAssignments()},
        {"unknown kind", withInt(good, 0, 7)},
        {"negative span", withInt(good, 4, -1)},
        {"huge span", withInt(good, 4, 0x7fffffff)},
        {"negative students", withInt(good, 8, -5)},
        {"huge student count", withInt(good, 8, 0x7fffffff)},
        {"one student more than the marks", withInt(good, 8, 4)},
        {"huge students list", withInt(encodeStudents(g.cls), 4, 0x7fffffff)},
        // Found by fuzzing: a huge span with the student count cut short.
        {"huge span, short count", std::string("\0\0\0\0\x02\0\0\x31\x03\x01\0", 11)},
    };
    for (const Case &c : cases) {
        ClipboardBlock block;
        std::string error;
        EXPECT_FALSE(readClipboardBlock(c.bytes, block, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
    // Every truncation of a good block is an error too.
    for (size_t cut = 0; cut < good.size(); ++cut) {
        // Needs a sample whose marks carry no notes: a block cut just before its notes is valid,
        // as the next test shows, and would be accepted here.
        ClipboardBlock block;
        std::string error;
        EXPECT_FALSE(readClipboardBlock(good.substr(0, cut), block, error)) << cut;
    }
}

TEST(ClipboardStream, CopiedMarksKeepTheirStatusesAndComments)
{
    Gradebook g = makeSampleGradebook(SampleShape{});
    g.cls.GetStudent(0).GetAssignment(1, 1, 1)->SetStatus(MarkStatus::Excused);
    g.cls.GetStudent(1).GetAssignment(2, 1, 1)->SetStatus(MarkStatus::Missing);
    g.cls.GetStudent(2).GetAssignment(2, 1, 1)->SetStatus(MarkStatus::Late);
    g.cls.GetStudent(2).GetAssignment(2, 1, 1)->SetComment("two days late");
    // Assignment 0 lies outside the copied range, so its comment must not turn up in column 0 of
    // the block, which is assignment 1.
    g.cls.GetStudent(2).GetAssignment(0, 1, 1)->SetComment("not copied");
    const std::string bytes = encodeAssignments(g.cls, 1, 1, 1, 2);
    ClipboardBlock block;
    std::string error;
    ASSERT_TRUE(readClipboardBlock(bytes, block, error)) << error;
    EXPECT_EQ(block.marks[0][0].GetStatus(), MarkStatus::Excused);
    EXPECT_EQ(block.marks[1][1].GetStatus(), MarkStatus::Missing);
    EXPECT_EQ(block.marks[2][1].GetStatus(), MarkStatus::Late);
    EXPECT_EQ(block.marks[2][1].GetComment(), "two days late");
    EXPECT_FALSE(block.marks[2][0].HasNote());

    // A program that stops after the marks reads the same marks.
    const std::string marksOnly = bytes.substr(0, bytes.find("QLAN"));
    ASSERT_TRUE(readClipboardBlock(marksOnly, block, error)) << error;
    // The block still held the notes of the read before, so this also shows that a read replaces
    // the marks. A missing mark counts as entered even without its note.
    EXPECT_FALSE(block.marks[0][0].HasNote());
    EXPECT_EQ(block.marks[1][1].m_bEntered, 1);

    // Notes that name no copied mark, or contradict their mark, are refused.
    std::string outside = bytes;
    // Skips the four letters of the tag and four more bytes to the first note, which starts with
    // its student number; the status byte comes 8 bytes into the note.
    const size_t firstNote = bytes.find("QLAN") + 8;
    outside[firstNote] = 9; // student 9 of 3
    EXPECT_FALSE(readClipboardBlock(outside, block, error));
    std::string contradicting = bytes;
    contradicting[firstNote + 8] = 2; // student 0's excused mark made missing
    EXPECT_FALSE(readClipboardBlock(contradicting, block, error));
    EXPECT_NE(error.find("contradicts"), std::string::npos) << error;
}

// What a gradebook file or a class list refuses, the clipboard refuses too: a mark's note
// twice, bytes after the marks or after their notes, a student without a name.
TEST(ClipboardStream, WhatTheFileRefusesTheClipboardRefusesToo)
{
    Gradebook g = makeSampleGradebook(SampleShape{});
    g.cls.GetStudent(0).GetAssignment(1, 1, 1)->SetComment("first");
    g.cls.GetStudent(1).GetAssignment(1, 1, 1)->SetComment("second");
    const std::string marks = encodeAssignments(g.cls, 1, 1, 1, 2);
    const size_t notesAt = marks.find("QLAN");
    ASSERT_NE(notesAt, std::string::npos);
    // Steps over the 8 bytes ahead of the notes, then the first note: two four-byte numbers, the
    // status byte, one more byte and the five letters of "first". That is 15 bytes, so the second
    // note is at notesAt + 23.
    const size_t secondNote = notesAt + 8 + 4 + 4 + 1 + 1 + 5;
    // The second note made a copy of the first: the same mark twice.
    std::string twice = marks;
    twice.replace(secondNote, 4 + 4 + 1 + 1 + 5, marks.substr(notesAt + 8, 4 + 4 + 1 + 1 + 5));
    // Student 1 of 3 without a name, as another program might copy it.
    Gradebook named = g;
    ByteWriter students;
    students.writeInt(ClipboardBlock::Students);
    students.writeInt(3);
    // Written by hand because encodeStudents leaves such a student out. Student 1 gets an empty
    // first name and a single space as last name, so a blank must count as no name.
    for (const char *name : {"Ann", "", "Cy"}) {
        students.writeText("ID");
        students.writeText(name);
        students.writeText(*name ? "Ng" : " ");
    }
    const std::string nameless = students.takeBytes();
    struct Case {
        const char *what;
        std::string bytes;
        const char *error;
    };
    const Case cases[] = {
        {"a mark's note twice", twice, "out of order"},
        {"bytes after the marks", marks.substr(0, notesAt) + "junk", "go on after"},
        {"bytes after the notes", marks + "junk", "go on after"},
        {"bytes after the students", encodeStudents(g.cls) + "x", "go on after"},
        {"a student without a name", nameless, "no name"},
    };
    for (const Case &c : cases) {
        ClipboardBlock block;
        std::string error;
        EXPECT_FALSE(readClipboardBlock(c.bytes, block, error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
    // A first or a last name alone is a name; a student with neither is not copied.
    struct Names {
        const char *first, *last;
        size_t copied;
    };
    // The sample has 3 students, so 2 means that student 1 was left out of the copy while the read
    // still succeeded.
    for (const Names &names : {Names{"Ann", "", 3}, Names{"", "Ng", 3}, Names{" ", "", 2}}) {
        named.cls.GetStudent(1).m_strFirstName = names.first;
        named.cls.GetStudent(1).m_strLastName = names.last;
        ClipboardBlock block;
        std::string error;
        EXPECT_TRUE(readClipboardBlock(encodeStudents(named.cls), block, error)) << error;
        EXPECT_EQ(block.students.size(), names.copied) << names.first << names.last;
    }
}
