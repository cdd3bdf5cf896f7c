/*
 * Gives the editor's parts their texts, each looked up through Qt's translation when its function
 * is called, so a text follows the translator installed at that moment. The context and the source
 * text are written as literals in each call because Qt's tools collect them from the source. The
 * source text is also the key of the lookup: rewording one leaves its existing translations
 * unfound until they are updated. Some functions fill in their values themselves, while others
 * return the text with %1, %2 or %3 still in it for the caller to fill.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

// Every message, question and guide text of the gradebook editor, in one place.
namespace EditorTexts
{
inline QString noSelection()
{
    return QCoreApplication::translate("EditorTexts", "No Selection");
}
inline QString yearOverview()
{
    return QCoreApplication::translate("EditorTexts", "Year Overview");
}
inline QString overview()
{
    return QCoreApplication::translate("EditorTexts", "Overview");
}
inline QString newItem()
{
    return QCoreApplication::translate("EditorTexts", "New");
}
// Returned with its places open: the caller fills in the class name, the teacher and the credits,
// in that order. A translation may put the numbered places in another order.
inline QString gridCaption()
{
    return QCoreApplication::translate("EditorTexts", "%1 which is taught by %2 (%3 credits).");
}
// Stands in the Details' editing line when the panel is built and whenever the current row has no
// student.
inline QString newStudent()
{
    return QCoreApplication::translate("EditorTexts", "New Student");
}

// Names nothing that will be deleted, so the same question fits more than one kind of entry;
// deleteStudentRow() asks it for a student.
inline QString confirmDelete()
{
    return QCoreApplication::translate("EditorTexts", "Are you sure you wish to delete?");
}
// A typed mark that is no number; `typed` is shown as it was typed.
inline QString notAMark(const QString &typed)
{
    // The typing goes in through a single arg(), which does not look through what it inserts, so a
    // percent sign in it is shown as it was typed.
    return QCoreApplication::translate(
               "EditorTexts",
               "\"%1\" is not a mark. Please type the points as a number, such as 7.5 "
               "or 7,5, or * for no mark.")
        .arg(typed);
}

// A key typed on an average, which is computed and takes no typing.
inline QString computedCell()
{
    return QCoreApplication::translate(
        "EditorTexts", "This cell is computed from the marks and cannot be typed into. Marks "
                       "are typed in the columns of a category's assignments.");
}

inline QString clipboardDataFailed()
{
    return QCoreApplication::translate("EditorTexts", "Failed to get Clipboard data!");
}
inline QString selectCategoryBeforePasting()
{
    return QCoreApplication::translate("EditorTexts",
                                       "You must select a category before pasting an assignment.");
}
// The source's student count, then the class's.
inline QString pasteIntoSameClass()
{
    return QCoreApplication::translate(
        "EditorTexts", "You must paste into the same database it was copied from. Paste has "
                       "failed %1,%2");
}
// `differing` is how many students do not match and `students` how many the class has: 3 and 25
// give "3 of the 25 students". It is a question, so its wording has to fit an answer of yes or no.
inline QString pasteIntoOtherStudents(int differing, int students)
{
    // Counted by the students that differ, in the language's plural forms.
    if (differing == 1)
        return QCoreApplication::translate(
                   "EditorTexts",
                   "1 of the %1 students in this class is not the one the marks were copied for "
                   "(the ID or name differs). Marks are pasted by each student's place in the "
                   "class list, so they would go to another student.\n\nPaste anyway?")
            .arg(students);
    // translate() puts `differing` in for %n and picks the plural form from the translation; arg()
    // then fills %1 with the class size. Without a translation %n still becomes the number, but
    // the wording stays as written here, which is why a single student has a text of its own
    // above.
    return QCoreApplication::translate(
               "EditorTexts",
               "%n of the %1 students in this class are not those the marks were copied for "
               "(their IDs or names differ). Marks are pasted by each student's place in the "
               "class list, so they would go to other students.\n\nPaste anyway?",
               nullptr, differing)
        .arg(students);
}
inline QString selectCategoryBeforeDropping()
{
    return QCoreApplication::translate(
        "EditorTexts", "Please select a category before attempting to drop the lowest grade");
}
inline QString noCalculator()
{
    return QCoreApplication::translate(
        "EditorTexts", "No calculator program was found on this desktop. Install one, for "
                       "example galculator or gnome-calculator.");
}

// A notice and not a question: by the time it is shown, the typing has no student left to go to.
inline QString typedRowDropped()
{
    return QCoreApplication::translate(
        "EditorTexts", "What you typed was not stored: the student it was typed for has been "
                       "deleted.");
}
// Asked about typing not yet stored, so the wording has to leave both answers open, storing it or
// not.
inline QString savePendingEdit()
{
    return QCoreApplication::translate(
        "EditorTexts", "Would you like to save changes to the selected student first?");
}
// The overview is entry 0 of its list and stands for no term of its own, so there is nothing
// behind it to delete. The same holds for the overview of the categories, which has its own text
// below.
inline QString cannotDeleteYearOverview()
{
    return QCoreApplication::translate("EditorTexts", "You cannot delete the year overview.");
}
inline QString yearOverviewNothingToEdit()
{
    return QCoreApplication::translate("EditorTexts",
                                       "Year overview does not have anything to edit.");
}
inline QString cannotDeleteOverview()
{
    return QCoreApplication::translate("EditorTexts", "You cannot delete the overview.");
}
inline QString categoryOverviewNothingToEdit()
{
    return QCoreApplication::translate("EditorTexts",
                                       "Category Overview does not have anything to edit.");
}
inline QString selectCategoryFirst()
{
    return QCoreApplication::translate("EditorTexts",
                                       "Please select a category before adding assignments.");
}
inline QString selectAssignmentFirst()
{
    return QCoreApplication::translate("EditorTexts",
                                       "You must select an assignment to view it's properties.");
}
// For an entry that is already first in its list; cannotMoveDown() is its counterpart at the end.
inline QString cannotMoveUp()
{
    return QCoreApplication::translate("EditorTexts", "You cannot move this item any further up.");
}
inline QString cannotMoveDown()
{
    return QCoreApplication::translate("EditorTexts",
                                       "You cannot move this item any further down.");
}
// CScaleDlg::accept() passes this to its check of each threshold field. The text names no range,
// so it does not tell the user of a limit the caller may set.
inline QString enterInteger()
{
    return QCoreApplication::translate("EditorTexts", "Please enter an integer.");
}
inline QString enterNumber()
{
    return QCoreApplication::translate("EditorTexts", "Please enter a number.");
}
// %1 is the letter whose threshold is too low and %2 the letter just beneath it. The caller must
// fill them in that order, as CScaleDlg::accept() does, or the message would blame the wrong
// field.
inline QString scaleOutOfOrder()
{
    return QCoreApplication::translate(
        "EditorTexts", "The threshold of %1 is below the threshold of %2. Each letter needs "
                       "a threshold at least as high as the letter below it.");
}
// The limits are written into the text and not passed in, so a change to the accepted range has to
// be made here and in the check that shows this message.
inline QString enterMinutes()
{
    return QCoreApplication::translate("EditorTexts", "Please enter an integer between 0 and 120.");
}

// The guide panel.
inline QString welcome()
{
    return QCoreApplication::translate(
        "EditorTexts", "Welcome to Quillane!   I look forward to helping you make the grade.  "
                       "Data Entry is accomplished by using the ARROW keys.   Please begin by "
                       "clicking the first cell and following the directions that follow. ");
}
// The numbered steps and their line breaks are one text, so a translation has to carry the breaks
// itself.
inline QString termInstructions()
{
    return QCoreApplication::translate(
        "EditorTexts", "Instructions:\n1) Add button will add a new term.\n\n2) Delete button "
                       "will delete the selected term\n\n3) Edit button will display the setup "
                       "box for the selected term.\n\n4) Up/Down buttons (toolbar) will move the "
                       "selected term.");
}
inline QString overviewCategoryInstructions()
{
    return QCoreApplication::translate(
        "EditorTexts", "Instructions:\n1) Add button will add a new category in overview.\n\n2) "
                       "Delete button will delete the selected category\n\n3) Edit button will "
                       "display the setup box for the selected category.\n\n4)Up/Down buttons "
                       "(toolbar) will move the selected category.");
}
// Differs from overviewCategoryInstructions() only in how the last step is worded. To the
// translation they are two entries, so a change to the steps has to be made in both.
inline QString categoryInstructions()
{
    return QCoreApplication::translate(
        "EditorTexts", "Instructions:\n1) Add button will add a new category in overview.\n\n2) "
                       "Delete button will delete the selected category\n\n3) Edit button will "
                       "display the setup box for the selected category.\n\n4)Up/Down(toolbar) "
                       "buttons will move the selected category.");
}
inline QString assignmentInstructions()
{
    return QCoreApplication::translate(
        "EditorTexts", "Instructions:\n1) Add button will add a new assignment.\n\n2) Delete "
                       "button will delete the selected assignment\n\n3) Edit button will display "
                       "the setup box for the selected assignment.\n\n4)Up/Down buttons (toolbar) "
                       "will move the selected assignment.");
}
// The guide for the columns each level has in common: 0 to 2 are typed in, and 3 is the computed
// average. Columns that stand for a named item have the two texts below, which take its name.
inline QString columnGuide(int column)
{
    switch (column) {
    case 0:
        return QCoreApplication::translate("EditorTexts", "Please enter the student ID here.");
    case 1:
        return QCoreApplication::translate("EditorTexts",
                                           "Please enter the student's first name here.");
    case 2:
        return QCoreApplication::translate("EditorTexts",
                                           "Please enter the student's last name here");
    // Taken for any number but 0 to 2, so the caller must not pass a column that needs a name in
    // its text.
    default:
        return QCoreApplication::translate(
            "EditorTexts", "This is the student's current average.   A * means that there is no "
                           "grade entered or the weighting is at 0.");
    }
}
// For a computed column: it explains the value and asks for no typing. %1 is left for the caller
// to fill with the name of what is averaged.
inline QString averageForGuide()
{
    return QCoreApplication::translate(
        "EditorTexts", "This is the student's current average for %1.   A * means that there is "
                       "no grade entered or the weighting is at 0. Please double-click the column "
                       "header to edit properties.");
}
// The counterpart for a column that is typed in, with %1 again left for the caller. The * it
// offers is the same sign that notAMark() gives for no mark, so the two texts have to stay in
// step.
inline QString gradeForGuide()
{
    return QCoreApplication::translate(
        "EditorTexts", "Please enter the student's grade for %1 here.  You may enter a * for an "
                       "absent grade. Please double-click the column header to edit properties.");
}
} // namespace EditorTexts
