#pragma once

#include <QString>

// Every message, question and guide text of the gradebook editor, in one place.
namespace EditorTexts
{
inline QString noSelection()
{
    return QStringLiteral("No Selection");
}
inline QString yearOverview()
{
    return QStringLiteral("Year Overview");
}
inline QString overview()
{
    return QStringLiteral("Overview");
}
inline QString newTerm()
{
    return QStringLiteral("New Term");
}
inline QString newItem()
{
    return QStringLiteral("New");
}
inline QString gridCaption()
{
    return QStringLiteral("%1 which is taught by %2 (%3 credits).");
}
inline QString newStudent()
{
    return QStringLiteral("New Student");
}

inline QString confirmDelete()
{
    return QStringLiteral("Are you sure you wish to delete?");
}
// A typed mark that is no number; `typed` is shown as it was typed.
inline QString notAMark(const QString &typed)
{
    return QStringLiteral("\"%1\" is not a mark. Please type the points as a number, such as 7.5 "
                          "or 7,5, or * for no mark.")
        .arg(typed);
}

inline QString clipboardDataFailed()
{
    return QStringLiteral("Failed to get Clipboard data!");
}
inline QString selectCategoryBeforePasting()
{
    return QStringLiteral("You must select a category before pasting an assignment.");
}
// The source's student count, then the class's.
inline QString pasteIntoSameClass()
{
    return QStringLiteral("You must paste into the same database it was copied from. Paste has "
                          "failed %1,%2");
}
inline QString pasteIntoOtherStudents(int differing, int students)
{
    return QStringLiteral("%1 of the %2 students in this class are not those the marks were "
                          "copied for (their IDs or names differ). Marks are pasted by each "
                          "student's place in the class list, so they would go to other "
                          "students.\n\nPaste anyway?")
        .arg(differing)
        .arg(students);
}
inline QString selectCategoryBeforeDropping()
{
    return QStringLiteral("Please select a category before attempting to drop the lowest grade");
}
inline QString noCalculator()
{
    return QStringLiteral("No calculator program was found on this desktop. Install one, for "
                          "example galculator or gnome-calculator.");
}

inline QString typedRowDropped()
{
    return QStringLiteral("What you typed was not stored: the student it was typed for has been "
                          "deleted.");
}
inline QString savePendingEdit()
{
    return QStringLiteral("Would you like to save changes to the selected student first?");
}
inline QString cannotDeleteYearOverview()
{
    return QStringLiteral("You cannot delete the year overview.");
}
inline QString yearOverviewNothingToEdit()
{
    return QStringLiteral("Year overview does not have anything to edit.");
}
inline QString selectTermFirst()
{
    return QStringLiteral("Please select a term before adding a category.");
}
inline QString cannotDeleteOverview()
{
    return QStringLiteral("You cannot delete the overview.");
}
inline QString categoryOverviewNothingToEdit()
{
    return QStringLiteral("Category Overview does not have anything to edit.");
}
inline QString selectCategoryFirst()
{
    return QStringLiteral("Please select a category before adding assignments.");
}
inline QString selectAssignmentFirst()
{
    return QStringLiteral("You must select an assignment to view it's properties.");
}
inline QString cannotMoveUp()
{
    return QStringLiteral("You cannot move this item any further up.");
}
inline QString cannotMoveDown()
{
    return QStringLiteral("You cannot move this item any further down.");
}
inline QString enterInteger()
{
    return QStringLiteral("Please enter an integer.");
}
inline QString enterNumber()
{
    return QStringLiteral("Please enter a number.");
}
inline QString scaleOutOfOrder()
{
    return QStringLiteral("The threshold of %1 is below the threshold of %2. Each letter needs "
                          "a threshold at least as high as the letter below it.");
}
inline QString enterMinutes()
{
    return QStringLiteral("Please enter an integer between 0 and 120.");
}

// The guide panel.
inline QString welcome()
{
    return QStringLiteral("Welcome to Quillane!   I look forward to helping you make the grade.  "
                          "Data Entry is accomplished by using the ARROW keys.   Please begin by "
                          "clicking the first cell and following the directions that follow. ");
}
inline QString termInstructions()
{
    return QStringLiteral(
        "Instructions:\n1) Add button will add a new term.\n\n2) Delete button "
        "will delete the selected term\n\n3) Edit button will display the setup "
        "box for the selected term.\n\n4) Up/Down buttons (toolbar) will move the "
        "selected term.");
}
inline QString overviewCategoryInstructions()
{
    return QStringLiteral("Instructions:\n1) Add button will add a new category in overview.\n\n2) "
                          "Delete button will delete the selected category\n\n3) Edit button will "
                          "display the setup box for the selected category.\n\n4)Up/Down buttons "
                          "(toolbar) will move the selected category.");
}
inline QString categoryInstructions()
{
    return QStringLiteral("Instructions:\n1) Add button will add a new category in overview.\n\n2) "
                          "Delete button will delete the selected category\n\n3) Edit button will "
                          "display the setup box for the selected category.\n\n4)Up/Down(toolbar) "
                          "buttons will move the selected category.");
}
inline QString assignmentInstructions()
{
    return QStringLiteral(
        "Instructions:\n1) Add button will add a new assignment.\n\n2) Delete "
        "button will delete the selected assignment\n\n3) Edit button will display "
        "the setup box for the selected assignment.\n\n4)Up/Down buttons (toolbar) "
        "will move the selected assignment.");
}
inline QString columnGuide(int column)
{
    switch (column) {
    case 0:
        return QStringLiteral("Please enter the student ID here.");
    case 1:
        return QStringLiteral("Please enter the student's first name here.");
    case 2:
        return QStringLiteral("Please enter the student's last name here");
    default:
        return QStringLiteral("This is the student's current average.   A * means that there is no "
                              "grade entered or the weighting is at 0.");
    }
}
inline QString averageForGuide()
{
    return QStringLiteral(
        "This is the student's current average for %1.   A * means that there is "
        "no grade entered or the weighting is at 0. Please double-click the column "
        "header to edit properties.");
}
inline QString gradeForGuide()
{
    return QStringLiteral(
        "Please enter the student's grade for %1 here.  You may enter a * for an "
        "absent grade. Please double-click the column header to edit properties.");
}
} // namespace EditorTexts
