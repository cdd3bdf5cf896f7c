#pragma once

class QDialog;
class QDialogButtonBox;

// OK, Cancel and Help for a dialog: OK accepts (through the dialog's own accept, which may
// check its fields first), Cancel rejects, Help opens the manual.
QDialogButtonBox *okCancelHelpButtons(QDialog *dialog);
