#pragma once

#include "printouttexts.h"

// The printouts' and e-mail reports' words in the program's language, with the locale's decimal
// sign: what the window hands to the model. English with a point where no translation is
// installed, word for word what quillane-cli writes.
PrintoutTexts translatedPrintoutTexts();
