/*
 * Drives the password dialog with simulated key presses and checks its prompts, messages, stage
 * and result. In Set mode a first entry leads to a question, a yes leads to a second entry, and
 * two equal entries accept the dialog, after which the key can be taken. In Verify mode the dialog
 * stays open until an entry matches a stored hash or satisfies a callback. The scripted
 * interaction is never passed to the dialog, so it is created first and stays in scope while keys
 * are pressed; it supplies the answers and records the messages.
 */
#include "cpassworddlg.h"
#include "passwordhash.h"
#include "scriptedinteraction.h"
#include "sealedgradebook.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// Clearing first matters because the dialog can leave earlier text in the field, which the new
// keys would otherwise extend. With an empty text no character keys are sent, so Return submits an
// empty field. The key events are delivered synchronously, so the dialog's reaction can be checked
// as soon as this returns.
void typeAndPressOk(CPasswordDlg &dialog, const QString &text)
{
    dialog.show(); // Return presses the default button of a shown dialog only
    dialog.passwordEdit()->clear();
    QTest::keyClicks(dialog.passwordEdit(), text);
    QTest::keyClick(dialog.passwordEdit(), Qt::Key_Return);
}

} // namespace

TEST(PasswordDialog, SetModeAsksTwiceAndMakesTheKey)
{
    ScriptedInteraction ui;
    ui.answers = {true};
    CPasswordDlg dialog(CPasswordDlg::Mode::Set, QString());
    EXPECT_EQ(dialog.windowTitle(), "Quillane");
    EXPECT_EQ(dialog.prompt(), CPasswordDlg::newPasswordPrompt(false));
    EXPECT_EQ(dialog.passwordEdit()->maxLength(), 250);
    EXPECT_EQ(dialog.passwordEdit()->echoMode(), QLineEdit::Password);

    typeAndPressOk(dialog, "owl-42");
    // Comparing the whole list also fails the test if an extra message appears.
    EXPECT_EQ(ui.messages, QStringList{"Are you sure you would like to create a new password?"});
    EXPECT_TRUE(dialog.confirming());
    EXPECT_TRUE(dialog.passwordEdit()->text().isEmpty());
    EXPECT_EQ(dialog.prompt(), "Please confirm your password by reentering it here.");

    typeAndPressOk(dialog, "owl-42");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Ownership of the key passes to the test; the assertion below stops it before a null key is
    // dereferenced.
    const std::unique_ptr<GradebookKey> key = dialog.takeKey();
    ASSERT_TRUE(key);
    EXPECT_TRUE(key->isPassword("owl-42"));
    EXPECT_FALSE(key->isPassword("owl-43"));
}

TEST(PasswordDialog, AnsweringNoStaysInTheFirstStageWithoutAMessage)
{
    ScriptedInteraction ui;
    ui.answers = {false};
    CPasswordDlg dialog(CPasswordDlg::Mode::Set, QString());
    typeAndPressOk(dialog, "owl-42");
    EXPECT_EQ(ui.messages.size(), 1); // only the question itself
    EXPECT_FALSE(dialog.confirming());
    EXPECT_EQ(dialog.prompt(), CPasswordDlg::newPasswordPrompt(false));
    // A no keeps the typed text, so it can be edited instead of entered again.
    EXPECT_EQ(dialog.passwordEdit()->text(), "owl-42");
}

TEST(PasswordDialog, AMismatchGoesBackToTheFirstEntry)
{
    ScriptedInteraction ui;
    ui.answers = {true};
    CPasswordDlg dialog(CPasswordDlg::Mode::Set, QString());
    typeAndPressOk(dialog, "owl-42");
    typeAndPressOk(dialog, "owl-43");
    EXPECT_EQ(ui.messages.last(), "The passwords you typed did not match.");
    EXPECT_FALSE(dialog.confirming());
    EXPECT_EQ(dialog.prompt(), CPasswordDlg::newPasswordPrompt(false));
    // The field gets back the first entry, owl-42, and not the mismatching owl-43.
    EXPECT_EQ(dialog.passwordEdit()->text(), "owl-42");
    EXPECT_TRUE(dialog.isVisible() || dialog.result() != QDialog::Accepted);
}

TEST(PasswordDialog, CancelInTheSecondStageGoesBackAndInTheFirstCloses)
{
    ScriptedInteraction ui;
    ui.answers = {true};
    CPasswordDlg dialog(CPasswordDlg::Mode::Set, QString());
    dialog.show();
    typeAndPressOk(dialog, "owl-42");
    // QDialog turns Escape into reject(), which in the second stage only steps back and leaves the
    // dialog open.
    QTest::keyClick(dialog.passwordEdit(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.confirming());
    EXPECT_EQ(dialog.prompt(), CPasswordDlg::newPasswordPrompt(false));
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(dialog.passwordEdit(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(PasswordDialog, AnEmptyPasswordTypedTwiceRemovesTheProtection)
{
    ScriptedInteraction ui;
    ui.answers = {true};
    CPasswordDlg dialog(CPasswordDlg::Mode::Set, QString());
    typeAndPressOk(dialog, "");
    typeAndPressOk(dialog, "");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // An accepted dialog with a null key means that the gradebook is to have no password.
    EXPECT_FALSE(dialog.takeKey());
}

// Removing the password of a protected gradebook says what that means and waits for a yes.
TEST(PasswordDialog, RemovingThePasswordIsConfirmedFirst)
{
    // Each answer gets a new interaction and dialog, so the message count starts from zero both
    // times.
    for (bool yes : {false, true}) {
        ScriptedInteraction ui;
        ui.answers = {yes};
        // The non-empty stored string marks the gradebook as protected, which selects the removal
        // question; no entry is compared with it here.
        CPasswordDlg dialog(CPasswordDlg::Mode::Set, "set");
        typeAndPressOk(dialog, "");
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.messages[0].startsWith("Remove the password?"));
        EXPECT_EQ(dialog.confirming(), yes);
        if (yes) {
            typeAndPressOk(dialog, "");
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_FALSE(dialog.takeKey());
        }
    }
}

// Opening an encrypted gradebook: the dialog asks until the file takes the password, and
// says that a refused one may also mean a damaged file.
TEST(PasswordDialog, VerifyModeWithACheckAsksUntilTheFileTakesIt)
{
    ScriptedInteraction ui;
    CPasswordDlg dialog(CPasswordDlg::Mode::Verify, QString());
    QStringList tried;
    // The callback decides in place of a stored hash, which is empty here, and the second argument
    // is the message shown on refusal. The list is captured by reference, so it must outlive every
    // call of the callback.
    dialog.setCheck(
        [&](const std::string &password) {
            tried.append(QString::fromStdString(password));
            return password == "owl-42";
        },
        CPasswordDlg::wrongOrDamaged());
    dialog.show();
    typeAndPressOk(dialog, "owl");
    EXPECT_EQ(ui.messages, QStringList{CPasswordDlg::wrongOrDamaged()});
    EXPECT_TRUE(dialog.isVisible());
    typeAndPressOk(dialog, "owl-42");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // One call per attempt, in the order typed: the refused entry, then the accepted one.
    EXPECT_EQ(tried, (QStringList{"owl", "owl-42"}));
}

TEST(PasswordDialog, VerifyModeKeepsAskingUntilTheRightPassword)
{
    ScriptedInteraction ui;
    CPasswordDlg dialog(CPasswordDlg::Mode::Verify,
                        QString::fromStdString(hashPassword("owl-42").value()));
    dialog.show();
    typeAndPressOk(dialog, "owl");
    EXPECT_EQ(ui.messages, QStringList{"Invalid password."});
    EXPECT_TRUE(dialog.isVisible());
    typeAndPressOk(dialog, "owl-42");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The count is still one, so the correct password added no message.
    EXPECT_EQ(ui.messages.size(), 1);
}

// Change Password asks for the first password of a gradebook without one, never as if the
// gradebook were protected, and for a new one where it has a password; going back from the
// second entry asks the same again.
TEST(PasswordDialog, SetModeAsksAsTheGradebookIsProtectedOrNot)
{
    struct Case {
        QString stored;
        QString prompt;
    };
    const Case cases[] = {
        {QString(), "This gradebook has no password yet. Please enter the password that will "
                    "protect it."},
        {QString::fromStdString(*hashPassword("owl-42")),
         "Please enter the new password for this gradebook, or leave the field empty to remove "
         "the password."},
    };
    for (const Case &c : cases) {
        ScriptedInteraction ui;
        ui.answers = {true};
        CPasswordDlg dialog(CPasswordDlg::Mode::Set, c.stored);
        EXPECT_EQ(dialog.prompt(), c.prompt);
        // The full stop is part of the search: the first prompt contains "protect it." and must
        // not match.
        EXPECT_FALSE(dialog.prompt().contains("protected."));
        typeAndPressOk(dialog, "lark-7");
        ASSERT_TRUE(dialog.confirming());
        // Calling reject() directly takes the same path as Escape, back to the first entry, where
        // the prompt must again fit the stored password.
        dialog.reject();
        EXPECT_EQ(dialog.prompt(), c.prompt);
    }
    // No interaction is in scope here, which is enough because only the prompt is read and no key
    // is pressed.
    CPasswordDlg verify(CPasswordDlg::Mode::Verify, QString());
    EXPECT_EQ(verify.prompt(), CPasswordDlg::enterPrompt());
}
