#pragma once

class QDialog;
class QDialogButtonBox;
class QString;

// OK, Cancel and Help for a dialog: OK accepts (through the dialog's own accept, which may
// check its fields first), Cancel rejects, Help opens the manual.
QDialogButtonBox *okCancelHelpButtons(QDialog *dialog);
// A default button that sends (its text `sendText`, such as "&Send") and Cancel: the first
// accepts the dialog, Cancel rejects it.
QDialogButtonBox *sendCancelButtons(QDialog *dialog, const QString &sendText);
