#pragma once

#include "termexport.h"

#include <string>

// Writes the export table as an .xlsx workbook of one sheet named `sheetName`: number fields
// as numbers (a missing mark "*" as an empty cell, a letter as text), every other field as a
// text cell, never a formula; the header lines bold, the header lines and the identity
// columns frozen. The file is replaced only when the whole workbook was written. False, with
// the reason in `error`, when it could not be.
bool WriteExportXlsx(const std::vector<ExportRow> &rows, const std::string &path,
                     const std::string &sheetName, std::string &error);
