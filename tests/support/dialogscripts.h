#pragma once

#include "choverbitmapbutton.h"
#include "cnewgradebookdlg.h"
#include "scriptedinteraction.h"

#include <QTest>

// Dialog answers that several GUI suites use.
namespace DialogScripts
{

// Clicks one choice of the new-gradebook chooser and presses OK.
inline ScriptedInteraction::DialogHandler choose(CNewGradebookDlg::Choice choice)
{
    return [choice](QDialog &dialog) {
        auto &chooser = dynamic_cast<CNewGradebookDlg &>(dialog);
        QTest::mouseClick(chooser.button(choice), Qt::LeftButton);
        chooser.accept();
        return chooser.result();
    };
}

// Presses Cancel.
inline ScriptedInteraction::DialogHandler cancel()
{
    return [](QDialog &dialog) {
        dialog.reject();
        return dialog.result();
    };
}

} // namespace DialogScripts
