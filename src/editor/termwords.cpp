/*
 * Works out from the term names which word a gradebook uses, and returns the window's texts with
 * that word. One table serves both directions: kindNamed() compares names with its entries, and
 * translated() reads the text to show from it. kindOf() combines the verdicts on the single terms,
 * and one unknown or differing name makes the result Neutral. Nothing is remembered between calls,
 * so a renamed term takes effect the next time a text is requested.
 */
#include "termwords.h"

#include "cclass.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <iterator>

namespace TermWords
{
namespace
{

// Must equal the number of values in Kind. A new kind needs this number raised and a further
// column in each row below; a row left short would hold a null pointer there.
constexpr int kindCount = 4;

// Each text for each kind, in the order of Text and of Kind. The texts are whole sentences per
// kind, so that a language can give each its own article and ending.
const char *const texts[][kindCount] = {
    // Word
    {QT_TRANSLATE_NOOP("TermWords", "Term"), QT_TRANSLATE_NOOP("TermWords", "Semester"),
     QT_TRANSLATE_NOOP("TermWords", "Trimester"), QT_TRANSLATE_NOOP("TermWords", "Quarter")},
    // Terms
    {QT_TRANSLATE_NOOP("TermWords", "Terms"), QT_TRANSLATE_NOOP("TermWords", "Semesters"),
     QT_TRANSLATE_NOOP("TermWords", "Trimesters"), QT_TRANSLATE_NOOP("TermWords", "Quarters")},
    // AddStep
    {QT_TRANSLATE_NOOP("TermWords", "Add Term"), QT_TRANSLATE_NOOP("TermWords", "Add Semester"),
     QT_TRANSLATE_NOOP("TermWords", "Add Trimester"),
     QT_TRANSLATE_NOOP("TermWords", "Add Quarter")},
    // DeleteStep
    {QT_TRANSLATE_NOOP("TermWords", "Delete Term"),
     QT_TRANSLATE_NOOP("TermWords", "Delete Semester"),
     QT_TRANSLATE_NOOP("TermWords", "Delete Trimester"),
     QT_TRANSLATE_NOOP("TermWords", "Delete Quarter")},
    // EditStep
    {QT_TRANSLATE_NOOP("TermWords", "Edit Term"), QT_TRANSLATE_NOOP("TermWords", "Edit Semester"),
     QT_TRANSLATE_NOOP("TermWords", "Edit Trimester"),
     QT_TRANSLATE_NOOP("TermWords", "Edit Quarter")},
    // MoveUpStep
    {QT_TRANSLATE_NOOP("TermWords", "Move Term Up"),
     QT_TRANSLATE_NOOP("TermWords", "Move Semester Up"),
     QT_TRANSLATE_NOOP("TermWords", "Move Trimester Up"),
     QT_TRANSLATE_NOOP("TermWords", "Move Quarter Up")},
    // MoveDownStep
    {QT_TRANSLATE_NOOP("TermWords", "Move Term Down"),
     QT_TRANSLATE_NOOP("TermWords", "Move Semester Down"),
     QT_TRANSLATE_NOOP("TermWords", "Move Trimester Down"),
     QT_TRANSLATE_NOOP("TermWords", "Move Quarter Down")},
    // AddButton
    {QT_TRANSLATE_NOOP("TermWords", "Add term"), QT_TRANSLATE_NOOP("TermWords", "Add semester"),
     QT_TRANSLATE_NOOP("TermWords", "Add trimester"),
     QT_TRANSLATE_NOOP("TermWords", "Add quarter")},
    // DeleteButton
    {QT_TRANSLATE_NOOP("TermWords", "Delete term"),
     QT_TRANSLATE_NOOP("TermWords", "Delete semester"),
     QT_TRANSLATE_NOOP("TermWords", "Delete trimester"),
     QT_TRANSLATE_NOOP("TermWords", "Delete quarter")},
    // EditButton
    {QT_TRANSLATE_NOOP("TermWords", "Edit term"), QT_TRANSLATE_NOOP("TermWords", "Edit semester"),
     QT_TRANSLATE_NOOP("TermWords", "Edit trimester"),
     QT_TRANSLATE_NOOP("TermWords", "Edit quarter")},
    // MoveUpButton
    {QT_TRANSLATE_NOOP("TermWords", "Move term up"),
     QT_TRANSLATE_NOOP("TermWords", "Move semester up"),
     QT_TRANSLATE_NOOP("TermWords", "Move trimester up"),
     QT_TRANSLATE_NOOP("TermWords", "Move quarter up")},
    // MoveDownButton
    {QT_TRANSLATE_NOOP("TermWords", "Move term down"),
     QT_TRANSLATE_NOOP("TermWords", "Move semester down"),
     QT_TRANSLATE_NOOP("TermWords", "Move trimester down"),
     QT_TRANSLATE_NOOP("TermWords", "Move quarter down")},
    // NewTerm
    {QT_TRANSLATE_NOOP("TermWords", "New Term"), QT_TRANSLATE_NOOP("TermWords", "New Semester"),
     QT_TRANSLATE_NOOP("TermWords", "New Trimester"),
     QT_TRANSLATE_NOOP("TermWords", "New Quarter")},
    // Setup
    {QT_TRANSLATE_NOOP("TermWords", "Term Setup"), QT_TRANSLATE_NOOP("TermWords", "Semester Setup"),
     QT_TRANSLATE_NOOP("TermWords", "Trimester Setup"),
     QT_TRANSLATE_NOOP("TermWords", "Quarter Setup")},
    // SelectTermFirst
    {QT_TRANSLATE_NOOP("TermWords", "Please select a term before adding a category."),
     QT_TRANSLATE_NOOP("TermWords", "Please select a semester before adding a category."),
     QT_TRANSLATE_NOOP("TermWords", "Please select a trimester before adding a category."),
     QT_TRANSLATE_NOOP("TermWords", "Please select a quarter before adding a category.")},
};

// Both enums are used as indexes, so their order ties them to the table. Translating on each call
// makes the text follow the language now installed; without a translation the English text is
// returned.
QString translated(Text which, Kind kind)
{
    return QCoreApplication::translate("TermWords",
                                       texts[static_cast<int>(which)][static_cast<int>(kind)]);
}

// The kind whose `text` is `name`, in English or in the program's language; Neutral when none.
Kind kindNamed(Text text, const QString &name)
{
    // Starts at 1 to leave out the neutral column, so a term called "Term 1" counts as Neutral
    // like any unknown name.
    for (int k = 1; k < kindCount; ++k) {
        const Kind kind = static_cast<Kind>(k);
        const char *english = texts[static_cast<int>(text)][k];
        // Both languages are tried because the names stay in the file as written: "Quarter" is
        // still recognised when the program runs in German, and so is "quartal" if that is the
        // translation.
        if (name.compare(QLatin1String(english), Qt::CaseInsensitive) == 0 ||
            name.compare(translated(text, kind), Qt::CaseInsensitive) == 0)
            return kind;
    }
    return Kind::Neutral;
}

// The kind a term's name says: "<word> <number>", or the name proposed for a new term of the
// kind ("New Quarter"), which a term keeps until the teacher renames it.
Kind kindOfTerm(const QString &name)
{
    // Needs white space before the final digits: "Quarter 2" captures "Quarter", while "Quarter2"
    // does not match. Static, so the pattern is built only once.
    static const QRegularExpression numbered(QStringLiteral("^(.+?)\\s+\\d+$"));
    const QRegularExpressionMatch match = numbered.match(name);
    // A numbered name is compared with the bare word only. "New Quarter 2" captures "New Quarter",
    // which is not a kind's word, and ends up Neutral.
    return match.hasMatch() ? kindNamed(Text::Word, match.captured(1))
                            : kindNamed(Text::NewTerm, name);
}

} // namespace

Kind kindOf(const CClass *cls)
{
    // The count includes the year overview, so below 2 there is no term to judge by.
    if (!cls || cls->GetTermCount() < 2)
        return Kind::Neutral;
    Kind found = Kind::Neutral;
    // Entry 0 is the overview, whose name says nothing about the kind.
    for (int t = 1; t < cls->GetTermCount(); ++t) {
        // Trimmed because a trailing space would keep the pattern from matching its final digits.
        const Kind kind = kindOfTerm(
            QString::fromStdString(cls->m_arrTerms[static_cast<size_t>(t)].m_strName).trimmed());
        // The first term has nothing to agree with yet, hence t > 1. "Quarter 1" with "New
        // Quarter" gives Quarter; "Quarter 1" with "Semester 2" stops at the second term with
        // Neutral.
        if (kind == Kind::Neutral || (t > 1 && kind != found))
            return Kind::Neutral;
        found = kind;
    }
    return found;
}

QString text(Text which, Kind kind)
{
    return translated(which, kind);
}

// Accepts a null class, for which kindOf() gives Neutral. It goes through the term names on each
// call, so a caller needing many texts can call kindOf() once and use the overload above.
QString text(Text which, const CClass *cls)
{
    return translated(which, kindOf(cls));
}

} // namespace TermWords
