// A teacher's day from the keyboard alone: no click anywhere. A new gradebook, a term, a
// category and an assignment, two students and their marks, saved, and the file read back.

#include "cchildframe.h"
#include "choverbitmapbutton.h"
#include "cmainframe.h"
#include "cnewgradebookdlg.h"
#include "cquillaneview.h"
#include "filestorage.h"
#include "gradebookformat.h"
#include "gradegrid.h"
#include "guitestfolder.h"
#include "quillanesettings.h"
#include "scriptedinteraction.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Keys go where the focus is, as on a desktop.
QWidget *focused()
{
    return QApplication::focusWidget();
}

void press(int key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *target = focused();
    ASSERT_NE(target, nullptr) << "no focus for a key";
    QTest::keyClick(target, Qt::Key(key), modifiers);
    settle();
}

void typeText(const QString &text)
{
    for (QChar ch : text) {
        QWidget *target = focused();
        ASSERT_NE(target, nullptr) << "no focus for a key";
        QTest::keyClick(target, ch.toLatin1());
        settle();
    }
}

// Shows the dialog and lets `keys` run in it, the way it opens on the desktop; once it has
// closed, `main` is active again, as the window manager makes it (offscreen, none does).
ScriptedInteraction::DialogHandler byKeyboard(QWidget *main, std::function<void(QDialog &)> keys)
{
    return [main, keys](QDialog &dialog) {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_TRUE(dialog.isAncestorOf(focused()))
            << dialog.metaObject()->className() << " opens without the focus inside it";
        keys(dialog);
        EXPECT_FALSE(dialog.isVisible()) << dialog.metaObject()->className() << " stayed open";
        QApplication::setActiveWindow(main);
        settle();
        return dialog.result();
    };
}

// A name typed over the field the dialog opens in, then Enter.
ScriptedInteraction::DialogHandler nameAndEnter(QWidget *main, const QString &name)
{
    return byKeyboard(main, [name](QDialog &) {
        press(Qt::Key_A, Qt::ControlModifier);
        typeText(name);
        press(Qt::Key_Return);
    });
}

// F6 until `part` has the focus; false when the cycle never reaches it.
bool cycleTo(QWidget *part)
{
    for (int i = 0; i < 12 && focused() != part; ++i)
        press(Qt::Key_F6);
    return focused() == part;
}

} // namespace

TEST(KeyboardDay, AGradebookIsMadeFilledAndSavedWithoutTheMouse)
{
    GuiTestFolder folder;
    QuillaneSettings settings(folder.settingsFile());
    CMainFrame frame(settings);
    frame.resize(1200, 800);
    frame.show();
    QApplication::setActiveWindow(&frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    ScriptedInteraction ui;

    // Ctrl+N, Tab to "Blank Gradebook", Space chooses it, Enter is OK.
    ui.dialogs.push_back(byKeyboard(&frame, [](QDialog &dialog) {
        auto &chooser = dynamic_cast<CNewGradebookDlg &>(dialog);
        for (int i = 0; i < 6 && focused() != chooser.button(CNewGradebookDlg::BlankGradebook); ++i)
            press(Qt::Key_Tab);
        press(Qt::Key_Space);
        EXPECT_EQ(chooser.choice(), CNewGradebookDlg::BlankGradebook);
        press(Qt::Key_Return);
    }));
    QTest::keyClick(&frame, Qt::Key_N, Qt::ControlModifier);
    settle();
    ASSERT_NE(frame.activeEditor(), nullptr) << "Ctrl+N made no gradebook";
    CQuillaneView *view = frame.activeEditor();

    // F6 to each list, Insert adds to it (named in its dialog), End chooses what was added.
    const struct {
        QListWidget *list;
        const char *name;
    } parts[] = {{view->termsList(), "Autumn"},
                 {view->categoryList(), "Quizzes"},
                 {view->assignmentsList(), "Fractions"}};
    for (const auto &part : parts) {
        ASSERT_TRUE(cycleTo(part.list)) << part.name;
        ui.dialogs.push_back(nameAndEnter(&frame, QString::fromLatin1(part.name)));
        press(Qt::Key_Insert);
        ASSERT_TRUE(ui.dialogs.empty()) << part.name << ": Insert opened no dialog";
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(' ').toStdString();
        ASSERT_TRUE(cycleTo(part.list));
        press(Qt::Key_End); // the new entry is the last: the next list shows its contents
        EXPECT_EQ(part.list->currentItem()->text(), QString::fromLatin1(part.name));
    }

    // F6 to the grid: two students on the new-student line, each with a mark.
    ASSERT_TRUE(cycleTo(view->grid()));
    // ID, first and last name, the mark typed and the mark stored.
    const char *students[][5] = {{"S1", "Ada", "Byron", "9", "9.0"},
                                 {"S2", "Alan", "Turing", "7.5", "7.5"}};
    for (const auto &student : students) {
        press(Qt::Key_End, Qt::ControlModifier); // the new-student line
        press(Qt::Key_Home);                     // its first column
        typeText(QString::fromLatin1(student[0]));
        press(Qt::Key_Tab);
        typeText(QString::fromLatin1(student[1]));
        press(Qt::Key_Tab);
        typeText(QString::fromLatin1(student[2]));
        press(Qt::Key_Tab);
        press(Qt::Key_Tab); // over the average
        typeText(QString::fromLatin1(student[3]));
        press(Qt::Key_Return);
    }

    // Ctrl+S asks where to save a new gradebook.
    const QString file = folder.path(QStringLiteral("day.QL2"));
    ui.fileNames.push_back(file);
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(ui.fileNames.empty()) << "Ctrl+S asked for no file name";

    std::string bytes, error;
    Gradebook saved;
    ASSERT_TRUE(readWholeFile(file.toStdString(), bytes, error)) << error;
    ASSERT_TRUE(readGradebook(bytes, FileFormat::Current, saved, error)) << error;
    const CClass &cls = saved.cls;
    ASSERT_EQ(cls.GetTermCount(), 2);
    EXPECT_EQ(cls.m_arrTerms[1].m_strName, "Autumn");
    ASSERT_EQ(cls.m_arrTerms[1].m_arrGroups.size(), 2u);
    const CGroupDefinition *quizzes = &cls.m_arrTerms[1].m_arrGroups[1];
    ASSERT_EQ(quizzes->GetAssignmentCount(), 1);
    EXPECT_EQ(quizzes->GetAssignment(0)->m_strName, "Fractions");
    ASSERT_EQ(cls.m_arrStudents.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const CStudent &s = cls.m_arrStudents[i];
        EXPECT_EQ(s.m_strFirstName, students[i][1]);
        EXPECT_EQ(s.m_strLastName, students[i][2]);
        const CAssignment *mark = s.GetAssignment(0, 1, 1);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->GetText(*quizzes->GetAssignment(0)), students[i][4]);
    }
}
