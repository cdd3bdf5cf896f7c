/*
 * Builds the button rows of dialogs and wires them to the dialog's accept and reject slots. The
 * dialog is the parent and so owns the box; the caller still has to place it in a layout.
 */
#include "dialogbuttons.h"

#include "help.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox *okCancelHelpButtons(QDialog *dialog)
{
    auto *buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // The dialog as context ends the connection when it is destroyed.
    QObject::connect(buttons, &QDialogButtonBox::helpRequested, dialog, [] { openHelp(); });
    return buttons;
}

QDialogButtonBox *sendCancelButtons(QDialog *dialog, const QString &sendText)
{
    auto *buttons = new QDialogButtonBox(dialog);
    // As the default button it also answers Enter.
    buttons->addButton(sendText, QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}
