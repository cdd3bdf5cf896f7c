#pragma once

#include <QString>

#include <string>

// The reasons the gradebook's code gives when a file cannot be read or written ("the file ends
// too early (at byte 812)"), in the window's language. The code itself says them in English,
// as quillane-cli prints them; the window translates the ones it knows, each part of a reason
// made of parts ("could not keep a backup: " and a system error) on its own, and shows any
// other as it is.
namespace ModelErrors
{
QString translated(const std::string &error);
} // namespace ModelErrors
