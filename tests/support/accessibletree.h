#pragma once

#include <QStringList>

class QWidget;

// Walks a window as a screen reader sees it, through Qt's accessibility interfaces.
namespace AccessibleTree
{
// Lets Qt answer for its interfaces without a screen reader or bridge attached.
void activate();
// Every visible control under `root` that a person operates or reads and that has no name,
// as "class 'object name' (role) in <parent's name>".
QStringList namelessControls(QWidget *root);
// What Tab misses in a shown, active window, and whether it is caught: pressing Tab from the
// focus until it comes back, every visible, enabled control that takes Tab and was never
// reached ("missed: ..."), and "trapped in ..." when the focus never came back.
QStringList tabProblems(QWidget *window);
// The names of every visible node under `root` with role `role`, in tree order.
QStringList names(QWidget *root, int role);
} // namespace AccessibleTree
