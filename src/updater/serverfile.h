#pragma once

#include "inifile.h"

#include <QString>

// The checks of a server file's values that Renovane makes once its signature is verified:
// nothing a server sends is used as an address or a folder name unless it is one.
namespace ServerFile
{

constexpr int maxProgramNameChars = 64;

// An http or https address with a host.
bool isWebAddress(const QString &text);

// Empty when Server_File and Server_Update (where given) are web addresses and Program_Name
// (where given) is a plain name of at most `maxProgramNameChars` characters; else the reason.
QString unusableValue(const IniFile &server);

} // namespace ServerFile
