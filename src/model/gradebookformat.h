#pragma once

#include "gradebook.h"

#include <string>
#include <string_view>

// The two gradebook formats, told apart by the file name only: ".QLB" is the older one
// without a version number; everything else is read as the current ".QL2" format.
enum class FileFormat { Older = 1, Current = 2 };

// The format a path is read in: trailing white space is ignored, case too.
FileFormat formatForPath(std::string_view path);

// Reads a whole gradebook. On failure `error` says why and `out` is left untouched. Students
// missing entries of the definitions get them (`repaired`); a student with entries the class
// does not define makes the file unreadable.
bool readGradebook(std::string_view bytes, FileFormat format, Gradebook &out, std::string &error);

// One assignment definition record, as the file holds it (the clipboard stream uses it too).
class ByteReader;
class ByteWriter;
size_t minAssignDefinitionBytes(int version);
void readAssignDefinitionRecord(ByteReader &in, int version, CAssignDefinition &assignment);
void writeAssignDefinitionRecord(ByteWriter &out, const CAssignDefinition &assignment);

// The current format, version 6, whatever version the gradebook was read from.
std::string writeGradebook(const Gradebook &gradebook);
std::string writeGradebook(const CClass &cls, std::string_view password, int sortMode);
