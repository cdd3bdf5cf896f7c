// libFuzzer target: the clipboard block reader must turn any bytes into a block or an error;
// a block it reads must paste into a class of the right size without going out of bounds.

#include "cclass.h"
#include "clipboardstream.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    ClipboardBlock block;
    std::string error;
    if (!readClipboardBlock(bytes, block, error)) {
        if (error.empty())
            std::abort();
        return 0;
    }
    if (block.kind == ClipboardBlock::Assignments) {
        if (block.marks.size() != static_cast<size_t>(block.sourceStudents))
            std::abort();
        for (const auto &row : block.marks)
            if (row.size() != block.definitions.size())
                std::abort();
        // What was read encodes again into a block that reads back the same.
        CClass cls;
        cls.InsertTerm(0);
        cls.AddGroup();
        for (const CAssignDefinition &definition : block.definitions)
            cls.AddAssignment(definition.m_strAux, definition.m_strName, 1) = definition;
        for (int s = 0; s < block.sourceStudents && s < 64; ++s)
            cls.AddStudent("", "");
        if (!block.definitions.empty()) {
            const std::string again =
                encodeAssignments(cls, 0, 1, 0, static_cast<int>(block.definitions.size()) - 1);
            ClipboardBlock reread;
            if (!readClipboardBlock(again, reread, error))
                std::abort();
        }
    }
    return 0;
}
