#pragma once

#include <QStringList>

class CQuillaneDoc;

// The dialogs around a document: how a new gradebook is made (chooser, wizard, templates) and
// the password questions. They live above the document, which itself shows no dialog.
namespace DocumentFlows
{

enum class NewResult { Created, Cancelled, OpenInstead };
// Asks how to make the new gradebook (wizard, blank, template or opening a file instead)
// and makes it in `doc`. Templates come from `templateFolders`.
NewResult makeNew(CQuillaneDoc &doc, const QStringList &templateFolders);

// The ways of making a new gradebook that can be chosen without the chooser (the start page).
enum class NewWay { Template, Wizard, Blank };
// Makes the new gradebook in `doc` the given way: the template list and the wizard still ask;
// Cancelled when the teacher cancels them.
NewResult makeNew(CQuillaneDoc &doc, NewWay way, const QStringList &templateFolders);

// Opens a gradebook file into `doc`, asking for its password when it has one. When the
// teacher cancels that question, `*cancelled` (when given) is set: the file itself is sound.
bool open(CQuillaneDoc &doc, const QString &path, bool *cancelled = nullptr);

// Asks for a new password, typed twice (or, confirmed, none); the next save encrypts the
// file with it (with a new salt), or writes it plain.
void changePassword(CQuillaneDoc &doc);

} // namespace DocumentFlows
