#pragma once

#include "printoutdata.h"

class CQuillaneDoc;
class QPrinter;
class QWidget;
class QuillaneSettings;

// Printing a gradebook from the editor: the Print dialog chooses the printout, its students
// and items; then the pages go to the printer (after the system print dialog, or directly)
// or into a print preview that draws them with the same code.
namespace PrintFlow
{
enum class Output { WithPrintDialog, Direct, Preview };

// True when something was printed or previewed.
bool run(CQuillaneDoc &doc, const QuillaneSettings &settings, QPrinter &printer, Output output,
         QWidget *parent);

// What the document's choices print: its level, its Percent mode, the chosen students in
// display order mapped to their places in the class, and the chosen items.
PrintoutData printoutData(const CQuillaneDoc &doc, const QuillaneSettings &settings);
} // namespace PrintFlow
