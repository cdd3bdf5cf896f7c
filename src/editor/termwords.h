#pragma once

#include <QString>

class CClass;

// The word the window uses for the terms of a gradebook. A gradebook made from an installed
// template or with the wizard names its terms "<word> <number>" ("Quartal 1", "Quarter 2"),
// and the file keeps those names: the word they share says what a term is in this gradebook.
// The window's texts about terms ("Add Quarter", the Terms list's heading...) then name it
// with that word in the program's language, as whole translated sentences (German "Neues
// Quartal" but "Neuer Zeitraum"); a gradebook whose terms share no known word gets the neutral
// word (English "Term", German "Zeitraum", French "période", Spanish "periodo").
namespace TermWords
{
enum class Kind { Neutral, Semester, Trimester, Quarter };

// The kind of the terms of `cls` (after the year overview): the kind whose word, in English or
// in the program's language, every term's name starts with before its number (a term still
// named as a new term of the kind, "New Quarter", counts too). Neutral when there is no term,
// a term is named otherwise, or two terms disagree.
Kind kindOf(const CClass *cls);

enum class Text {
    Word,    // one term ("Quarter")
    Terms,   // the heading of the Terms list
    AddStep, // the steps, as the Undo menu names them ("Add Term")
    DeleteStep,
    EditStep,
    MoveUpStep,
    MoveDownStep,
    AddButton, // what a screen reader says for the list's buttons ("Add term")
    DeleteButton,
    EditButton,
    MoveUpButton,
    MoveDownButton,
    NewTerm,         // the name proposed for a new term
    Setup,           // the title of the setup dialog of a term
    SelectTermFirst, // adding a category with no term chosen
};

// `text` for terms of `kind`, in the program's language.
QString text(Text text, Kind kind);
// `text` for the terms of `cls`.
QString text(Text text, const CClass *cls);
} // namespace TermWords
