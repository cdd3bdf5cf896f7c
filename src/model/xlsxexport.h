#pragma once

#include "termexport.h"

#include <string>

// Writes the export table as an .xlsx workbook of one sheet named `sheetName`: number fields
// as numbers (a missing mark "*" as an empty cell, a letter as text), every other field as a
// text cell, never a formula; the header lines bold, the header lines and the identity
// columns frozen. The sheet is named after `sheetName` as ExportSheetName makes it valid. The
// file is replaced only when the whole workbook was written. False, with the reason in
// `error`, when it could not be (a text longer than a cell holds, say).
bool WriteExportXlsx(const std::vector<ExportRow> &rows, const std::string &path,
                     const std::string &sheetName, std::string &error);

// `name` as a valid sheet name: none of []:*?/\ (each becomes a space), no apostrophe at
// either end, at most 31 characters (not bytes: a UTF-8 character is never cut), and "Export"
// when nothing is left.
std::string ExportSheetName(const std::string &name);
