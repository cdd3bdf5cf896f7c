#pragma once

// A gradebook as a newer Quillane may write it: its notes block is of version 3 and has, after
// the records this version knows, 12 bytes of its own; one of its notes has a status (7) this
// version does not know. The bytes a save must give back unchanged.

#include "annotationblock.h"
#include "bytewriter.h"
#include "gradebookformat.h"
#include "samplegradebook.h"

#include <string>

struct NewerNotesFile {
    std::string bytes;        // the whole file
    std::string newerRecords; // what follows the records this version knows
    size_t blockAt = 0;       // where the block begins
};

inline NewerNotesFile newerNotesFile()
{
    const Gradebook book = makeSampleGradebook(SampleShape{});
    NewerNotesFile file;
    file.newerRecords = std::string("\x01\0\0\0newer da", 12);
    ByteWriter contents;
    contents.writeInt(2); // notes: a late mark with a comment, a status of the newer version
    for (int index : {0, 1, 1, 0})
        contents.writeInt(index);
    contents.writeByte(3);
    contents.writeText("late");
    for (int index : {1, 1, 2, 1})
        contents.writeInt(index);
    contents.writeByte(7);
    contents.writeText("only the newer version knows");
    contents.writeInt(0); // reasons
    contents.writeBytes(file.newerRecords);
    const std::string records = contents.takeBytes();
    ByteWriter out;
    const std::string withoutBlock = writeGradebook(book);
    out.writeBytes(withoutBlock);
    file.blockAt = withoutBlock.size();
    out.writeBytes(annotations::tag);
    out.writeWord(annotations::version + 1);
    out.writeInt(static_cast<int32_t>(records.size()));
    out.writeBytes(records);
    file.bytes = out.takeBytes();
    return file;
}
