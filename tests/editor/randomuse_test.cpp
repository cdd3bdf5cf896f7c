// A long random use of the real editor window: thousands of commands a teacher could give
// (typing marks and names, structure commands, moves, sort, percent, undo and redo, the
// clipboard, the roster and its import, attendance, saving and reopening) on a generated
// class. After every save the file is opened again and must show exactly what the window
// shows; at the end every step is undone, back to the records it began with. The seed is
// printed; QUILLANE_RANDOM_SEED repeats a run and QUILLANE_RANDOM_SECONDS makes a long one.

#include "bulkcommands.h"
#include "cattendancedlg.h"
#include "cimportcolumnsdlg.h"
#include "cstudentpropertiesdlg.h"
#include "editorfixture.h"
#include "levellists.h"
#include "propertydialogs.h"
#include "samplegradebook.h"
#include "structurecommands.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <chrono>
#include <fstream>
#include <random>

namespace
{

// Answers every question and dialog at random, as a teacher clicking about would.
class RandomTeacher : public UserInteraction
{
public:
    RandomTeacher(std::mt19937 &random, QString importFile)
        : m_random(random), m_importFile(std::move(importFile))
    {
        install(this);
    }
    ~RandomTeacher() override { install(nullptr); }

    void tell(const QString &) override { ++told; }
    void tellWithDetails(const QString &, const QString &) override { ++told; }
    bool ask(const QString &) override { return chance(50); }
    SaveAnswer askToSave(const QString &) override { return SaveAnswer::Discard; }
    QString chooseOpenFile(const QString &, const QString &) override
    {
        return chance(80) ? m_importFile : QString();
    }
    QString chooseSaveFile(const QString &, const QString &, const QString &,
                           const QString &) override
    {
        return QString();
    }
    bool openWithDesktop(const QUrl &) override { return false; }
    void beep() override {}

    int runDialog(QDialog &dialog) override
    {
        ++dialogs;
        if (chance(15)) {
            dialog.reject();
            return dialog.result();
        }
        if (auto *group = dynamic_cast<CGroupSetupDlg *>(&dialog)) {
            group->nameEdit->setText(pick({"Homework", "Tests", "Q", "", "Labs, part 2"}));
            group->weightEdit->setText(pick({"100", "50", "0", "7", "x"}));
        } else if (auto *assignment = dynamic_cast<CAssignmentPropertiesDlg *>(&dialog)) {
            assignment->nameEdit->setText(pick({"Quiz", "Essay", "", "Lab \"A\""}));
        } else if (auto *roster = dynamic_cast<CStudentPropertiesDlg *>(&dialog)) {
            for (int steps = number(0, 4); steps > 0; --steps)
                rosterStep(*roster);
        } else if (auto *columns = dynamic_cast<CImportColumnsDlg *>(&dialog)) {
            columns->onOpenFile();
            if (!columns->okButton()->isEnabled()) {
                dialog.reject();
                return dialog.result();
            }
        } else if (auto *attendance = dynamic_cast<CAttendanceDlg *>(&dialog)) {
            attendance->calendar()->setSelectedDate(QDate(2026, 9, number(1, 20)));
            QAbstractItemModel *model = attendance->grid()->model();
            for (int edits = number(0, 6); edits > 0 && model->rowCount() > 0; --edits)
                model->setData(model->index(number(0, model->rowCount() - 1),
                                            number(0, model->columnCount() - 1)),
                               pick({"1", "0", "15", "", "x"}), Qt::EditRole);
        }
        dialog.accept();
        return dialog.result();
    }

    int told = 0, dialogs = 0;

private:
    bool chance(int percent) { return number(0, 99) < percent; }
    int number(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(m_random);
    }
    QString pick(std::initializer_list<const char *> texts)
    {
        return QString::fromUtf8(*(texts.begin() + number(0, int(texts.size()) - 1)));
    }
    void rosterStep(CStudentPropertiesDlg &roster)
    {
        switch (number(0, 5)) {
        case 0:
            roster.onImport();
            break;
        case 1:
            roster.onAddAllRemaining();
            break;
        case 2:
            roster.onNext();
            break;
        case 3:
            roster.field(CStudentPropertiesDlg::FirstName)->setText(pick({"Zoë", "Al", "=1+1"}));
            roster.onUpdate();
            break;
        case 4:
            roster.onAdd();
            break;
        default:
            if (roster.studentList()->count() > 1)
                roster.onDelete();
        }
    }

    std::mt19937 &m_random;
    QString m_importFile;
};

class RandomUse : public EditorFixture
{
protected:
    void useAtRandom(unsigned seed, int commandLimit, int seconds);

    // Opens the saved file in a second document and window at the same level, and checks
    // that it shows what this window shows, cell by cell, and holds the same records.
    void checkReopened(const std::string &context)
    {
        CQuillaneDoc reopened;
        ASSERT_TRUE(reopened.OnOpenDocument(doc->path())) << context;
        EXPECT_TRUE(writeGradebook(*reopened.classRecord(), "", 0) ==
                    writeGradebook(*doc->classRecord(), "", 0))
            << context << ": the file holds other records than the window";
        reopened.viewState().setPercent(doc->viewState().percent()); // the window's, not the file's
        CQuillaneView other(&reopened, settings);
        other.termsList()->setCurrentRow(view->termsList()->currentRow());
        other.categoryList()->setCurrentRow(view->categoryList()->currentRow());
        settle();
        GradeGridModel *mine = model(), *theirs = other.gridModel();
        ASSERT_EQ(theirs->rowCount(), mine->rowCount()) << context;
        ASSERT_EQ(theirs->columnCount(), mine->columnCount()) << context;
        // Row by row of the same student: a window that has not sorted again since a name
        // changed shows the same students in an order of its own.
        for (int row = 0; row < mine->rowCount(); ++row) {
            const int student = mine->studentAt(row);
            const int theirRow = student < 0 ? row : theirs->rowOfStudent(student);
            ASSERT_GE(theirRow, 0) << context << ": student " << student;
            for (int column = 0; column < mine->columnCount(); ++column)
                ASSERT_EQ(theirs->index(theirRow, column).data().toString(),
                          mine->index(row, column).data().toString())
                    << context << ": row " << row << " (student " << student << "), column "
                    << column;
        }
    }
};

} // namespace

// One run from `seed`: `commands` commands, or as many as `seconds` allow when that is set.
void RandomUse::useAtRandom(unsigned seed, int commandLimit, int seconds)
{
    std::cout << "random use: seed " << seed << " (QUILLANE_RANDOM_SEED=" << seed
              << " repeats it), "
              << (seconds > 0 ? std::to_string(seconds) + " s"
                              : std::to_string(commandLimit) + " commands")
              << "\n";
    SCOPED_TRACE("QUILLANE_RANDOM_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);
    auto number = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };

    SampleShape shape;
    shape.students = 40;
    shape.seed = seed;
    open(makeSampleGradebook(shape));
    // Where undoing every step must lead back to: the records as the history began.
    std::string start = doc->encodeRecords();
    const QString importFile = folder.path("import.csv");
    std::ofstream(importFile.toStdString())
        << "ID,First,Last,Parent,E-Mail\nS900,Ida,Moss,Mr. Moss,moss@example.org\n"
           "S901,\"Li, Jr.\",Wu,,\nS902,=cmd,Ng,Ms. Ng,ng@example.org\n";
    RandomTeacher teacher(random, importFile);

    const char *marks[] = {"87", "100", "*", "0", "12.5", "7,5", "abc", "", "99999999", "-3"};
    const char *names[] = {"Ann", "", "O'Neil", "Zoe", "a very long name that goes on", "="};
    int commands = 0, saves = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (seconds > 0 ? std::chrono::steady_clock::now() < end : commands < commandLimit) {
        ++commands;
        const int command = number(0, 29);
        const std::string context =
            "command " + std::to_string(commands) + " (kind " + std::to_string(command) + ")";
        SCOPED_TRACE(context);
        switch (command) {
        case 0:
        case 1:
            selectTerm(number(0, view->termsList()->count() - 1));
            break;
        case 2:
        case 3:
            if (view->categoryList()->count() > 0)
                selectCategory(number(0, view->categoryList()->count() - 1));
            break;
        case 4:
        case 5:
        case 6:
        case 7: { // typing into a cell, then Enter or moving on
            const int rows = model()->rowCount(), columns = model()->columnCount();
            if (rows == 0 || columns == 0)
                break;
            const int column = number(0, columns - 1);
            selectCell(number(0, rows - 1), column);
            type(column < 4 ? names[number(0, 5)] : marks[number(0, 9)]);
            press(number(0, 1) ? Qt::Key_Return : Qt::Key_Down);
            break;
        }
        case 8: {
            using Command = void (StructureCommands::*)(int);
            const std::pair<Command, int> structure[] = {
                {&StructureCommands::add, LevelLists::Terms},
                {&StructureCommands::remove, LevelLists::Terms},
                {&StructureCommands::editSelected, LevelLists::Terms},
                {&StructureCommands::add, LevelLists::Category},
                {&StructureCommands::remove, LevelLists::Category},
                {&StructureCommands::editSelected, LevelLists::Category},
                {&StructureCommands::add, LevelLists::Assignments},
                {&StructureCommands::remove, LevelLists::Assignments},
                {&StructureCommands::editSelected, LevelLists::Assignments}};
            const auto &[command, list] = structure[number(0, 8)];
            (view->structure().*command)(list);
            break;
        }
        case 9: {
            const int step = number(0, 1) ? 1 : -1;
            switch (number(0, 2)) {
            case 0:
                view->structure().move(LevelLists::Terms, step);
                break;
            case 1:
                view->structure().move(LevelLists::Category, step);
                break;
            default:
                view->structure().move(LevelLists::Assignments, step);
            }
            break;
        }
        case 10:
            view->onSort(number(0, 8));
            break;
        case 11:
            view->onPercent();
            break;
        case 12:
        case 13:
            view->onUndo();
            break;
        case 14:
            view->onRedo();
            break;
        case 15:
            view->bulk().copy();
            break;
        case 16:
            view->bulk().cut();
            break;
        case 17:
            view->bulk().paste();
            break;
        case 18:
            view->bulk().copyStudents();
            break;
        case 19:
            view->bulk().clearFields();
            break;
        case 20:
            number(0, 1) ? view->bulk().dropLowest() : view->bulk().dropHighest();
            break;
        case 21: { // the roster, with its import
            CStudentPropertiesDlg roster(
                *doc, settings, [this] { view->RebuildDisplayOrder(false); },
                view->currentStudent(), view.get());
            teacher.runDialog(roster);
            view->RebuildDisplayOrder(true);
            break;
        }
        case 22: {
            view->CommitPendingEdit();
            CAttendanceDlg attendance(*doc, view.get());
            teacher.runDialog(attendance);
            break;
        }
        case 23:
            view->setFocusList(CQuillaneView::FocusList(number(0, 3)));
            number(0, 1) ? view->onAppend() : view->onDelete();
            break;
        case 24:
            view->setFocusList(CQuillaneView::FocusList(number(0, 3)));
            number(0, 1) ? view->onMoveUp() : view->onMoveDown();
            break;
        case 25:
            view->onUpdateNow();
            break;
        case 26:
        case 27: { // save, and the file must reopen as the window shows it
            view->CommitPendingEdit();
            settle();
            ASSERT_TRUE(doc->save()) << context;
            ++saves;
            checkReopened(context);
            if (HasFatalFailure())
                return;
            break;
        }
        case 28: { // save, close and work on in the reopened file
            view->CommitPendingEdit();
            settle();
            ASSERT_TRUE(doc->save()) << context;
            ++saves;
            const std::string before = writeGradebook(*doc->classRecord(), "", 0);
            openFile(doc->path());
            if (HasFatalFailure())
                return;
            EXPECT_TRUE(writeGradebook(*doc->classRecord(), "", 0) == before) << context;
            start = doc->encodeRecords(); // a new window, a new history
            break;
        }
        default:
            settle();
        }
        settle();
        if (HasFatalFailure())
            return;
    }
    view->CommitPendingEdit();
    settle();
    ASSERT_TRUE(doc->save());
    checkReopened("the end");
    std::cout << "random use: " << commands << " commands, " << saves << " saves and reopens, "
              << teacher.dialogs << " dialogs, " << teacher.told << " messages\n";

    // Every step undone: the records are those the history began with, byte for byte.
    int undone = 0;
    while (doc->canUndo()) {
        ASSERT_TRUE(doc->undo()) << "step " << undone << " from the end";
        ++undone;
    }
    EXPECT_TRUE(doc->encodeRecords() == start) << "after undoing " << undone << " steps";
}

// The test command runs a few fixed seeds briefly. QUILLANE_RANDOM_SECONDS asks for a long
// run (60 s is a good start) from a new seed, or from QUILLANE_RANDOM_SEED.
TEST_F(RandomUse, ThousandsOfCommandsAndEverySaveReopensAsShown)
{
    const int seconds = qEnvironmentVariableIntValue("QUILLANE_RANDOM_SECONDS");
    std::vector<unsigned> seeds = {1, 2, 3};
    if (qEnvironmentVariableIsSet("QUILLANE_RANDOM_SEED"))
        seeds = {qEnvironmentVariable("QUILLANE_RANDOM_SEED").toUInt()};
    else if (seconds > 0)
        seeds = {std::random_device{}()};
    for (unsigned seed : seeds) {
        useAtRandom(seed, 300, seconds);
        if (HasFatalFailure())
            return;
    }
}
