#pragma once

#include <cstdint>
#include <string>

// What a teacher says about a mark beyond its value. Excused and Missing are also values:
// an excused mark is never entered (it counts nowhere), a missing one is an entered 0 (it
// counts as 0 of the maximum), so every computation reads the mark alone.
enum class MarkStatus : std::uint8_t { None = 0, Excused = 1, Missing = 2, Late = 3 };

struct MarkNote {
    MarkStatus status = MarkStatus::None;
    std::string comment;
    // A status a newer Quillane wrote that this one does not know (above Late), kept to be
    // written back as it was; `status` is then None. Choosing a status replaces it.
    std::uint8_t newerStatus = 0;

    bool operator==(const MarkNote &) const = default;
};

// The longest comment or absence reason, in characters, that the window takes.
inline constexpr int maxNoteCharacters = 500;
// The most bytes such a text takes in a file or on the clipboard: four a character at most.
inline constexpr std::size_t maxNoteBytes = 4 * static_cast<std::size_t>(maxNoteCharacters);

// What a newer Quillane wrote into a class's notes block beyond what this version knows: the
// block's version and the bytes after the records this version reads, written back unchanged.
struct NewerNotes {
    std::uint16_t version = 0;
    std::string records;

    bool operator==(const NewerNotes &) const = default;
};
