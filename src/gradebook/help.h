#pragma once

// Opens the program's manual at its first page, as every Help button and command does.
void openHelp();
