#pragma once

#include "cassignment.h"
#include "cattendance.h"

#include <string>
#include <string_view>

class ByteWriter;
class CClass;

// The marks' statuses and comments and the absence reasons of a class, kept in one block
// after the last field of the gradebook file, so that a class without them is written byte for
// byte as before and a reader that stops at the last field still reads every mark (an excused
// mark as not entered, a missing one as an entered 0).
//
// Layout: the tag "QLAN", a version WORD (1), the length int of what follows; then the count
// int and records of the marks' notes (student, term, category, assignment ints, status byte,
// comment text), in the order of the records, and the count int and records of the reasons
// (student, date ints, reason text). Version 2 may go on with the grading scale record
// (gradingscaleblock.h), written only for a scale other than the letters; a block without it
// is written as version 1, byte for byte as before. A newer version's block may go on after
// them.
namespace annotations
{
inline constexpr std::string_view tag = "QLAN";
inline constexpr int version = 2;

// Whether a mark has a status or comment, or an attendance entry a reason: what the block
// keeps. The file's writer asks it of every record it writes, and writes the block only when
// one of them has a note.
inline bool hasNote(const CAssignment &mark)
{
    return mark.HasNote();
}
inline bool hasNote(const CAttendance &entry)
{
    return !entry.GetReason().empty();
}
// Writes the block.
void write(ByteWriter &out, const CClass &cls);
// Whether `bytes` (what follows the file's last field) begin with the block's tag.
bool startsBlock(std::string_view bytes);
// Whether `cls` needs the block: a note or reason, a grading scale other than the letters, or
// what a newer version added to it.
bool needed(const CClass &cls, bool notes);
// Reads a whole block, which begins at byte `offset` of the file (errors name file offsets),
// into the students of `cls`, whose records must mirror its definitions; false with `error`
// for anything damaged, out of bounds or contradicting a mark. Of a newer version's block,
// what this version does not know (records after its own, statuses above Late) is kept in
// the class to be written back unchanged.
bool read(std::string_view bytes, size_t offset, CClass &cls, std::string &error);
} // namespace annotations
