#include "cpassworddlg.h"
#include "cquillanedoc.h"
#include "documentflows.h"
#include "failingsaveio.h"
#include "filestorage.h"
#include "gradebookformat.h"
#include "newernotes.h"
#include "passwordhash.h"
#include "samplegradebook.h"
#include "scopedchanges.h"
#include "scriptedinteraction.h"
#include "sealedgradebook.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

// A dialog handler that types each of `texts` in turn, pressing OK after each (the dialog asks
// again after a wrong password, and asks to confirm a new one).
ScriptedInteraction::DialogHandler typePasswords(const QStringList &texts)
{
    return [texts](QDialog &dialog) {
        auto &password = dynamic_cast<CPasswordDlg &>(dialog);
        for (const QString &text : texts) {
            password.passwordEdit()->setText(text);
            password.accept();
        }
        return password.result();
    };
}

class Document : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "quillane-doc-XXXXXX").string();
        folder = QString::fromLocal8Bit(mkdtemp(pattern.data()));
    }
    void TearDown() override { fs::remove_all(folder.toStdString()); }

    QString path(const QString &name) const { return folder + "/" + name; }

    static std::string bytesOf(const QString &file)
    {
        std::string bytes, error;
        EXPECT_TRUE(readWholeFile(file.toStdString(), bytes, error)) << error;
        return bytes;
    }
    static void write(const QString &file, const std::string &bytes)
    {
        std::string error;
        ASSERT_TRUE(saveFileSafely(file.toStdString(), bytes, false, error)) << error;
    }

    // A dialog handler that types a password and presses OK once.
    static ScriptedInteraction::DialogHandler typePassword(const QString &text)
    {
        return typePasswords({text});
    }

    QString folder;
};

} // namespace

TEST_F(Document, ANewBlankGradebookSavesAsTheBlankFile)
{
    ScriptedInteraction ui;
    CQuillaneDoc doc;
    doc.setTitle("Quillane1");
    doc.newBlank();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.currentTerm(), 0);
    EXPECT_EQ(doc.classRecord()->m_strClassName, "New Class");

    ui.fileNames = {path("algebra")}; // no extension: .QL2 is added
    ASSERT_TRUE(doc.save());
    EXPECT_EQ(ui.saveTitles, QStringList{"Quillane1"});
    EXPECT_EQ(doc.title(), "algebra.QL2");
    EXPECT_EQ(doc.path(), path("algebra.QL2"));
    EXPECT_EQ(bytesOf(path("algebra.QL2")).size(), 87u);
}

// The file keeps the order the teacher chose: choosing another one is a change to save, and
// choosing the saved one again (the records as saved) is none.
TEST_F(Document, TheChosenSortIsSavedAndMarksTheGradebookModified)
{
    ScriptedInteraction ui;
    write(path("class.QL2"), writeGradebook(makeSampleGradebook({})));
    CQuillaneDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path("class.QL2")));
    ASSERT_EQ(doc.viewState().sortMode(), 3);
    doc.viewState().setSortMode(6);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.canUndo()); // no step: the order is not the records
    doc.viewState().setSortMode(3);
    EXPECT_FALSE(doc.IsModified());
    doc.viewState().setSortMode(6);
    ASSERT_TRUE(doc.save());
    EXPECT_FALSE(doc.IsModified());
    CQuillaneDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path("class.QL2")));
    EXPECT_EQ(reopened.viewState().sortMode(), 6);
}

TEST_F(Document, SavingWritesTheRecordsAndClearsTheModifiedFlag)
{
    ScriptedInteraction ui;
    write(path("class.QL2"), writeGradebook(makeSampleGradebook({})));
    CQuillaneDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path("class.QL2")));
    EXPECT_EQ(doc.title(), "class.QL2");
    EXPECT_EQ(doc.viewState().sortMode(), 3);

    doc.change("Rename", doc.here(),
               [](CClass &records) { records.GetStudent(0).m_strLastName = "Okonkwo"; });
    QSignalSpy commits(&doc, &CQuillaneDoc::settleRequested);
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.save());
    EXPECT_EQ(commits.count(), 1);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(ui.saveTitles.isEmpty()); // a .QL2 file saves in place

    Gradebook back;
    std::string error;
    ASSERT_TRUE(readGradebook(bytesOf(path("class.QL2")), FileFormat::Current, back, error));
    EXPECT_EQ(back.cls.GetStudent(0).m_strLastName, "Okonkwo");
    // The file before this save is kept beside it.
    EXPECT_EQ(bytesOf(path("class.QL2.bak")), writeGradebook(makeSampleGradebook({})));
}

// A gradebook whose notes block a newer version wrote opens without a word and keeps, through
// a change and a save, what this version does not know of the block.
TEST_F(Document, ANewerNotesBlockSurvivesAChangeAndASave)
{
    ScriptedInteraction ui;
    const NewerNotesFile newer = newerNotesFile();
    write(path("class.QL2"), newer.bytes);
    CQuillaneDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path("class.QL2")));
    EXPECT_TRUE(ui.messages.isEmpty());
    doc.change("Rename", doc.here(),
               [](CClass &records) { records.GetStudent(0).m_strLastName = "Okonkwo"; });
    ASSERT_TRUE(doc.save());

    const std::string saved = bytesOf(path("class.QL2"));
    EXPECT_EQ(saved.substr(saved.size() - newer.newerRecords.size()), newer.newerRecords);
    Gradebook back;
    std::string error;
    ASSERT_TRUE(readGradebook(saved, FileFormat::Current, back, error)) << error;
    EXPECT_EQ(back.cls.GetStudent(0).m_strLastName, "Okonkwo");
    EXPECT_EQ(back.cls.m_newerNotes.version, annotations::version + 1);
    EXPECT_EQ(back.cls.GetStudent(1).GetAssignment(1, 2, 1)->m_note.get().newerStatus, 7);
    // Only the name changed: the rest is as the newer version wrote it.
    Gradebook original;
    ASSERT_TRUE(readGradebook(newer.bytes, FileFormat::Current, original, error)) << error;
    original.cls.GetStudent(0).m_strLastName = "Okonkwo";
    EXPECT_TRUE(writeGradebook(original) == saved);
}

TEST_F(Document, OpeningChoosesTheFormatByTheName)
{
    const std::string current = writeGradebook(makeSampleGradebook({}));
    const std::string older = bytesOf(QString(QUILLANE_TEST_DATA "/version1-older.QLB"));
    struct Case {
        QString name;
        std::string bytes;
        bool olderMessage;
    };
    const Case cases[] = {
        {"a.qlb", older, true}, {"b.QL2 ", current, false}, {"c.DAT", current, false}};
    for (const Case &c : cases) {
        ScriptedInteraction ui;
        write(path(c.name), c.bytes);
        CQuillaneDoc doc;
        EXPECT_TRUE(doc.OnOpenDocument(path(c.name))) << c.name.toStdString();
        EXPECT_EQ(ui.messages.size(), c.olderMessage ? 1 : 0);
        if (c.olderMessage) {
            EXPECT_EQ(ui.messages[0], CQuillaneDoc::olderFormatMessage());
            EXPECT_EQ(doc.version(), 1);
            EXPECT_EQ(doc.fileFormat(), 1);
        }
    }
}

// A damaged older file is checked whole before anything is said: the teacher reads why it
// cannot be opened, not that it will be updated on the next save.
TEST_F(Document, ADamagedOlderFileGetsOnlyTheDamageMessage)
{
    const std::string older = bytesOf(QString(QUILLANE_TEST_DATA "/version1-older.QLB"));
    write(path("cut.qlb"), older.substr(0, older.size() / 2));
    ScriptedInteraction ui;
    CQuillaneDoc doc;
    EXPECT_FALSE(doc.OnOpenDocument(path("cut.qlb")));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("Could not open \"cut.qlb\"."))
        << ui.messages[0].toStdString();
}

TEST_F(Document, AnOlderGradebookIsSavedThroughSaveAsInTheCurrentFormat)
{
    QFile::copy(QUILLANE_TEST_DATA "/version1-older.QLB", path("biology.QLB"));
    ScriptedInteraction ui;
    CQuillaneDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path("biology.QLB")));
    ui.messages.clear();

    // The teacher keeps the old name; it must not be written as .QLB.
    ui.fileNames = {path("biology.QLB")};
    ASSERT_TRUE(doc.save());
    EXPECT_EQ(ui.saveTitles, QStringList{"biology.QLB"});
    EXPECT_EQ(doc.path(), path("biology.QL2"));
    EXPECT_EQ(doc.version(), 6);
    const std::string written = bytesOf(path("biology.QL2"));
    EXPECT_EQ(written.substr(0, 2), std::string("\x06\x00", 2));
    EXPECT_EQ(bytesOf(path("biology.QLB")), bytesOf(QUILLANE_TEST_DATA "/version1-older.QLB"));

    // From now on Save writes in place.
    ASSERT_TRUE(doc.save());
    EXPECT_EQ(ui.saveTitles.size(), 1);
}

TEST_F(Document, APasswordIsAskedForWhenOpening)
{
    {
        ScriptedInteraction ui;
        CQuillaneDoc doc;
        doc.newBlank();
        ui.answers = {true};
        ui.dialogs = {typePasswords({"owl-42", "owl-42"})}; // the second OK confirms
        DocumentFlows::changePassword(doc);
        EXPECT_TRUE(doc.IsModified());
        ASSERT_TRUE(doc.hasPassword());
        EXPECT_TRUE(doc.key()->isPassword("owl-42"));
        ui.fileNames = {path("secret.QL2")};
        ASSERT_TRUE(doc.save());
    }
    EXPECT_EQ(bytesOf(path("secret.QL2")).find("owl-42"), std::string::npos);
    EXPECT_TRUE(isSealedGradebook(bytesOf(path("secret.QL2"))));

    {
        // A wrong password is refused and asked again; the right one opens.
        ScriptedInteraction ui;
        ui.dialogs = {typePasswords({"owl", "owl-42"})};
        CQuillaneDoc doc;
        EXPECT_TRUE(DocumentFlows::open(doc, path("secret.QL2")));
        EXPECT_EQ(ui.messages, QStringList{CPasswordDlg::wrongOrDamaged()});
        EXPECT_NE(doc.classRecord(), nullptr);
        EXPECT_TRUE(doc.hasPassword());
        EXPECT_FALSE(doc.IsModified());
    }
    {
        ScriptedInteraction ui;
        ui.dialogs = {[](QDialog &dialog) { return dialog.result(); }}; // Cancel
        CQuillaneDoc doc;
        EXPECT_FALSE(DocumentFlows::open(doc, path("secret.QL2")));
        EXPECT_EQ(ui.messages, QStringList{"Access Denied"});
        EXPECT_EQ(doc.classRecord(), nullptr);
    }
}

// Change Password on a gradebook without a password does not say that it is protected; once it
// has one, it asks for the new one.
TEST_F(Document, ChangePasswordAsksAsTheGradebookIsProtectedOrNot)
{
    ScriptedInteraction ui;
    CQuillaneDoc doc;
    doc.newBlank();
    QStringList prompts;
    const auto setTo = [&](const QString &typed) {
        return [&prompts, typed](QDialog &dialog) {
            auto &password = dynamic_cast<CPasswordDlg &>(dialog);
            prompts.append(password.prompt());
            password.passwordEdit()->setText(typed);
            password.accept();
            password.passwordEdit()->setText(typed);
            password.accept();
            return password.result();
        };
    };
    ui.answers = {true, true};
    ui.dialogs = {setTo("owl-42"), setTo("lark-7")};
    DocumentFlows::changePassword(doc);
    DocumentFlows::changePassword(doc);
    EXPECT_EQ(prompts, (QStringList{CPasswordDlg::newPasswordPrompt(false),
                                    CPasswordDlg::newPasswordPrompt(true)}));
    EXPECT_FALSE(prompts.join(' ').contains("password protected"));
    EXPECT_TRUE(doc.key()->isPassword("lark-7"));
}

TEST_F(Document, CancellingChangePasswordChangesNothing)
{
    ScriptedInteraction ui;
    CQuillaneDoc doc;
    doc.newBlank();
    ui.dialogs = {[](QDialog &) { return int(QDialog::Rejected); }};
    DocumentFlows::changePassword(doc);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.hasPassword());
}

TEST_F(Document, AStoredPasswordThatIsNoHashCannotBeOpened)
{
    Gradebook gradebook = makeSampleGradebook({});
    gradebook.password = std::string(250, 'Q'); // some other program's scrambled text
    write(path("old.QL2"), writeGradebook(gradebook));
    ScriptedInteraction ui;
    ui.dialogs = {[](QDialog &dialog) {
        auto &password = dynamic_cast<CPasswordDlg &>(dialog);
        password.passwordEdit()->setText(QString(250, 'Q'));
        password.accept();
        return password.result() == QDialog::Accepted ? int(QDialog::Accepted)
                                                      : int(QDialog::Rejected);
    }};
    CQuillaneDoc doc;
    EXPECT_FALSE(DocumentFlows::open(doc, path("old.QL2")));
    EXPECT_EQ(ui.messages, (QStringList{"Invalid password.", "Access Denied"}));
}

TEST_F(Document, AFailedSaveKeepsTheOldFileAndTheDocumentModified)
{
    // The gradebook lives in a folder of its own that can be made read-only: a read-only
    // mount for root (who writes into any folder whatever its mode), the folder's mode
    // otherwise, and a device that fails as a read-only one where root cannot mount.
    const QString shelf = path("shelf");
    fs::create_directory(shelf.toStdString());
    const bool root = geteuid() == 0;
    std::optional<FailingSaveIo> device;
    std::optional<ScopedTmpfs> tmpfs;
    if (root)
        tmpfs.emplace(shelf.toStdString(), "size=1m");
    const bool mounted = tmpfs && tmpfs->mounted();
    std::optional<ScopedPermissions> readOnly;
    const QString file = shelf + "/class.QL2";
    const std::string original = writeGradebook(makeSampleGradebook({}));
    write(file, original);

    ScriptedInteraction ui;
    CQuillaneDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(file));
    doc.change("Notes", doc.here(), [](CClass &records) { records.m_strNotes = "changed"; });
    doc.SetModifiedFlag();

    // Save As into a folder that does not exist: the name and title stay as they were.
    ui.fileNames = {path("gone/class.QL2")};
    EXPECT_FALSE(doc.saveAs());
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].contains(path("gone/class.QL2")));
    EXPECT_TRUE(ui.messages[0].contains("No such file or directory"));
    EXPECT_EQ(doc.title(), "class.QL2");
    EXPECT_TRUE(doc.IsModified());

    // Save in place into the folder, now read-only.
    if (mounted)
        ASSERT_TRUE(tmpfs->makeReadOnly());
    else if (root)
        device.emplace().failEvery(FailingSaveIo::Link, EROFS);
    else
        readOnly.emplace(shelf.toStdString(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(doc.save());
    device.reset();
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_TRUE(ui.messages[1].startsWith("Could not save \"" + file + "\": "));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(bytesOf(file), original);
    EXPECT_FALSE(fs::exists((file + ".bak").toStdString()));
}

// Whichever step of the save fails, the teacher is told which file and why, the gradebook on
// disk is the old one, and the window still holds the unsaved change.
TEST_F(Document, EveryFailedSaveStepIsToldAndKeepsTheChange)
{
    const QString file = path("class.QL2");
    const std::string original = writeGradebook(makeSampleGradebook({}));
    write(file, original);
    auto openChanged = [&](CQuillaneDoc &doc) {
        ASSERT_TRUE(doc.OnOpenDocument(file));
        doc.change("Notes", doc.here(), [](CClass &records) { records.m_strNotes = "changed"; });
        doc.SetModifiedFlag();
    };
    size_t steps = 0;
    {
        ScriptedInteraction ui;
        CQuillaneDoc doc;
        openChanged(doc);
        FailingSaveIo counting; // a whole save, to count its steps
        ASSERT_TRUE(doc.save());
        steps = counting.calls.size();
        write(file, original);
    }
    EXPECT_EQ(steps, 9u);
    // Every step but the last (the sync of the backup's name, after the save has happened).
    for (size_t step = 0; step + 1 < steps; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        ScriptedInteraction ui;
        CQuillaneDoc doc;
        openChanged(doc);
        FailingSaveIo device;
        device.failCall(static_cast<int>(step), ENOSPC);
        EXPECT_FALSE(doc.save());
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.messages[0].startsWith("Could not save \"" + file + "\": "));
        EXPECT_TRUE(ui.messages[0].contains("No space left on device"))
            << ui.messages[0].toStdString();
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(bytesOf(file), original);
    }
}

TEST_F(Document, ADamagedFileGivesOneMessageAndChangesNothing)
{
    std::string bytes = writeGradebook(makeSampleGradebook({}));
    write(path("damaged.QL2"), bytes.substr(0, bytes.size() / 2));
    ScriptedInteraction ui;
    CQuillaneDoc doc;
    EXPECT_FALSE(doc.OnOpenDocument(path("damaged.QL2")));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("Could not open \"damaged.QL2\"."));
    EXPECT_TRUE(ui.messages[0].contains("(at byte ")) << ui.messages[0].toStdString();
    EXPECT_EQ(doc.classRecord(), nullptr);
    EXPECT_EQ(bytesOf(path("damaged.QL2")), bytes.substr(0, bytes.size() / 2));
}

TEST_F(Document, WizardAndTemplateGradebooksStartUntitled)
{
    ScriptedInteraction ui;
    CQuillaneDoc doc;
    doc.setTitle("Quillane2");
    doc.newFromWizard({.courseName = "Art",
                       .credits = 2,
                       .teacherName = "Ms. Ode",
                       .termWord = "Quarter",
                       .terms = 3});
    EXPECT_EQ(doc.classRecord()->GetTermCount(), 4);
    EXPECT_EQ(doc.classRecord()->m_arrTerms[3].m_strName, "Quarter 3");
    EXPECT_FALSE(doc.IsModified());

    write(path("template.QL2"), writeGradebook(makeSampleGradebook({})));
    ASSERT_TRUE(doc.newFromTemplate(path("template.QL2")));
    EXPECT_TRUE(doc.path().isEmpty());
    EXPECT_EQ(doc.classRecord()->GetStudentCount(), 3);
    ui.fileNames = {""}; // the first Save asks for a name; cancelled
    EXPECT_FALSE(doc.save());
    EXPECT_EQ(ui.saveTitles.size(), 1);

    EXPECT_FALSE(doc.newFromTemplate(path("missing.QL2")));
    EXPECT_EQ(ui.messages.size(), 1);
}

TEST_F(Document, UnusualFilesAndTargetsGetAClearMessage)
{
    ScriptedInteraction ui;
    CQuillaneDoc doc;
    // Devices, pipes and folders are refused at once (/dev/zero used to end the program).
    ASSERT_EQ(::mkfifo(path("pipe.QL2").toLocal8Bit().constData(), 0600), 0);
    for (const QString &odd : {QStringLiteral("/dev/zero"), path("pipe.QL2"), folder}) {
        ui.messages.clear();
        EXPECT_FALSE(doc.OnOpenDocument(odd));
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.messages[0].contains("not a regular file") ||
                    ui.messages[0].contains("Is a directory"))
            << ui.messages[0].toStdString();
    }

    // A read-only gradebook is not replaced, and the changes stay unsaved.
    const QString file = path("locked.QL2");
    const std::string original = writeGradebook(makeSampleGradebook({}));
    write(file, original);
    ASSERT_TRUE(doc.OnOpenDocument(file));
    ::chmod(file.toLocal8Bit().constData(), 0444);
    doc.SetModifiedFlag();
    ui.messages.clear();
    EXPECT_FALSE(doc.save());
    EXPECT_EQ(ui.messages, QStringList{"Could not save \"" + file +
                                       "\": the file is read-only.\nThe file on disk has not "
                                       "been changed."});
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(bytesOf(file), original);
}

TEST_F(Document, SaveAsAsksAboutTheFileItReallyWrites)
{
    // Saving an older gradebook under its .QLB name writes the .QL2 beside it: when that one
    // exists, the question names it.
    QFile::copy(QUILLANE_TEST_DATA "/version1-older.QLB", path("biology.QLB"));
    write(path("biology.QL2"), "a newer gradebook");
    ScriptedInteraction ui;
    CQuillaneDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path("biology.QLB")));
    ui.messages.clear();
    ui.fileNames = {path("biology.QLB")};
    ui.answers = {false};
    EXPECT_FALSE(doc.save());
    EXPECT_EQ(ui.messages, QStringList{"\"" + path("biology.QL2") +
                                       "\" already exists.\nDo you want to replace it?"});
    EXPECT_EQ(bytesOf(path("biology.QL2")), "a newer gradebook");

    ui.fileNames = {path("biology.QLB")};
    ui.answers = {true};
    EXPECT_TRUE(doc.save());
    EXPECT_EQ(bytesOf(path("biology.QL2")).substr(0, 2), std::string("\x06\x00", 2));
}

TEST_F(Document, ARepairedGradebookIsReportedOnceAndLeftToSave)
{
    Gradebook damaged = makeSampleGradebook({});
    ASSERT_FALSE(damaged.cls.m_arrStudents.empty());
    damaged.cls.m_arrStudents[0].m_arrTerms.clear();
    write(path("damaged.QL2"), writeGradebook(damaged));
    ScriptedInteraction ui;
    CQuillaneDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path("damaged.QL2")));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("\"damaged.QL2\" was damaged"))
        << ui.messages[0].toStdString();
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.classRecord()->m_arrStudents[0].m_arrTerms.size(),
              doc.classRecord()->m_arrTerms.size());
}

TEST_F(Document, TheDocumentAsksNoPasswordItself)
{
    // Without a way to unlock it, a protected gradebook stays closed; with one, it opens.
    Gradebook gradebook = makeSampleGradebook({});
    gradebook.password = hashPassword("owl-42").value();
    write(path("secret.QL2"), writeGradebook(gradebook));
    ScriptedInteraction ui;
    CQuillaneDoc doc;
    EXPECT_FALSE(doc.OnOpenDocument(path("secret.QL2")));
    EXPECT_EQ(ui.messages, QStringList{"Access Denied"});
    bool encrypted = true;
    EXPECT_TRUE(doc.OnOpenDocument(path("secret.QL2"), [&](const auto &accepts, bool sealed) {
        encrypted = sealed;
        return !accepts("owl") && accepts("owl-42");
    }));
    EXPECT_FALSE(encrypted);
    ASSERT_TRUE(doc.hasPassword());

    // A new password is no step of the records: the gradebook is modified until saved.
    doc.setPassword(nullptr);
    EXPECT_FALSE(doc.hasPassword());
    EXPECT_FALSE(doc.canUndo());
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(doc.save());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(bytesOf(path("secret.QL2")), writeGradebook(gradebook.cls, {}, gradebook.sortMode));
}

TEST_F(Document, AnUndoThatCannotRestoreLeavesTheGradebookAsItWas)
{
    ScriptedInteraction ui;
    CQuillaneDoc doc;
    doc.newBlank();
    doc.change("Notes", doc.here(), [](CClass &records) { records.m_strNotes = "first"; });
    // Records changed behind the history's back (no command of the program can do this):
    // the step no longer fits them.
    const_cast<CClass &>(*doc.classRecord()).m_strNotes = "changed elsewhere, and longer";
    const std::string before = doc.encodeRecords();
    EXPECT_FALSE(doc.undo());
    EXPECT_EQ(ui.messages,
              QStringList{"The change could not be undone; the gradebook is as it was."});
    EXPECT_EQ(doc.encodeRecords(), before);
    EXPECT_TRUE(doc.canUndo());
}

// The gate: a change is one step named as asked; a change that changes nothing is no step;
// a change asked for inside another one is refused and changes nothing; views are asked to
// settle their typed rows before every change.
TEST_F(Document, EveryChangeIsOneStepThroughTheGate)
{
    CQuillaneDoc doc;
    doc.newBlank();
    QSignalSpy settles(&doc, &CQuillaneDoc::settleRequested);
    QSignalSpy changes(&doc, &CQuillaneDoc::changed);
    EXPECT_TRUE(doc.change("Notes", doc.here(), [](CClass &records) { records.m_strNotes = "a"; }));
    EXPECT_EQ(doc.undoName(), "Notes");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(settles.count(), 1);
    EXPECT_EQ(changes.count(), 1);

    doc.change("Nothing", doc.here(), [](CClass &) {});
    EXPECT_EQ(doc.undoName(), "Notes");
    EXPECT_EQ(doc.history().stepCount(), 1u);

    bool inner = true;
    doc.change("Outer", doc.here(), [&](CClass &records) {
        records.m_strNotes = "outer";
        inner = doc.change("Inner", doc.here(), [](CClass &again) { again.m_strNotes = "inner"; });
    });
    EXPECT_FALSE(inner);
    EXPECT_EQ(doc.classRecord()->m_strNotes, "outer");
    EXPECT_EQ(doc.undoName(), "Outer");
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(doc.classRecord()->m_strNotes, "a");
}

// Every setter of the view state that changes something signals, and one that changes nothing
// is silent; the display order is kept there alone, and the students' rows follow it.
TEST_F(Document, TheViewStateSignalsEveryChangeAndOwnsTheOrder)
{
    write(path("class.QL2"), writeGradebook(makeSampleGradebook({})));
    CQuillaneDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path("class.QL2")));
    ViewState &state = doc.viewState();
    struct Case {
        const char *what;
        void (ViewState::*signal)();
        std::function<void()> set;
    };
    const Case cases[] = {
        {"order", &ViewState::orderChanged,
         [&] {
             state.setOrder({2, 0, 1});
         }},
        {"complete order", &ViewState::orderChanged, [&] { state.keepOrderComplete(2); }},
        {"graph students", &ViewState::graphChanged, [&] { state.setGraphStudents({1}); }},
        {"graph items", &ViewState::graphChanged,
         [&] {
             state.setGraphItems({1, 2});
         }},
        {"graph set up", &ViewState::graphChanged, [&] { state.setGraphSetUp(true); }},
        {"graph type", &ViewState::graphChanged, [&] { state.setGraphType(1); }},
    };
    for (const Case &c : cases) {
        QSignalSpy spy(&state, c.signal);
        c.set();
        EXPECT_EQ(spy.count(), 1) << c.what;
        c.set(); // the same again
        EXPECT_EQ(spy.count(), 1) << c.what;
    }
    QSignalSpy percent(&state, &ViewState::percentChanged);
    QSignalSpy active(&state, &ViewState::graphActiveChanged);
    state.setPercent(false);
    state.setPercent(false);
    state.setGraphActive(true);
    state.setGraphActive(true);
    EXPECT_EQ(percent.count(), 1);
    EXPECT_EQ(active.count(), 1);

    // The rows follow the order; until it names every student they stand in class order.
    state.setOrder({1, 2, 0});
    const CClass &cls = *doc.classRecord();
    EXPECT_EQ(cls.GetStudent(0).m_nIndex, 2);
    EXPECT_EQ(cls.GetStudent(1).m_nIndex, 0);
    EXPECT_EQ(cls.GetStudent(2).m_nIndex, 1);
    EXPECT_EQ(doc.studentAtDisplay(0), 1);
    state.setOrder({1});
    EXPECT_EQ(doc.studentAtDisplay(0), 0);
}

// An edit that fails half-way leaves the gate open for the next change, and what it did before
// it failed is a step that undo takes back.
TEST_F(Document, AnEditThatThrowsLeavesTheGateUsable)
{
    CQuillaneDoc doc;
    doc.newBlank();
    EXPECT_THROW(doc.change("Broken", doc.here(),
                            [](CClass &records) {
                                records.m_strNotes = "half";
                                throw std::runtime_error("failed");
                            }),
                 std::runtime_error);
    EXPECT_FALSE(doc.isChanging());
    EXPECT_EQ(doc.undoName(), "Broken");

    EXPECT_TRUE(doc.change("Notes", doc.here(), [](CClass &records) { records.m_strNotes = "b"; }));
    EXPECT_EQ(doc.undoName(), "Notes");
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(doc.classRecord()->m_strNotes, "half");
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(doc.classRecord()->m_strNotes, "");
}

// A new password goes through the gate: the views settle first, it is refused inside another
// change, and it is no step of the history.
TEST_F(Document, ANewPasswordGoesThroughTheGate)
{
    CQuillaneDoc doc;
    doc.newBlank();
    QSignalSpy settles(&doc, &CQuillaneDoc::settleRequested);
    doc.change("Notes", doc.here(), [&](CClass &records) {
        records.m_strNotes = "a";
        doc.setPassword(GradebookKey::create("inside"));
    });
    EXPECT_FALSE(doc.hasPassword());
    EXPECT_EQ(settles.count(), 1);

    doc.setPassword(GradebookKey::create("secret"));
    EXPECT_TRUE(doc.hasPassword());
    EXPECT_EQ(settles.count(), 2);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.history().stepCount(), 1u);
    EXPECT_EQ(doc.undoName(), "Notes");
}

namespace
{
// Sets the password of `doc` through Change Password, as the teacher types it.
void changePasswordTo(CQuillaneDoc &doc, ScriptedInteraction &ui, const QString &typed)
{
    ui.answers.push_back(true);
    ui.dialogs.push_back(typePasswords({typed, typed}));
    DocumentFlows::changePassword(doc);
}

std::array<unsigned char, 16> saltOf(const std::string &bytes)
{
    SealedHeader header;
    std::string error;
    EXPECT_TRUE(readSealedHeader(bytes, header, error)) << error;
    return header.salt;
}
} // namespace

// Saved with a password, the file is the plain gradebook encrypted; a new password re-encrypts
// it with a new salt, and removing it writes the plain file again. The backup is the previous
// file as it was, encrypted or not.
TEST_F(Document, PasswordsEncryptTheFileThroughSaveChangeAndRemoval)
{
    const Gradebook sample = makeSampleGradebook({});
    write(path("class.QL2"), writeGradebook(sample));
    const std::string plain = bytesOf(path("class.QL2"));
    ScriptedInteraction ui;
    CQuillaneDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path("class.QL2")));
    changePasswordTo(doc, ui, "owl-42");
    ASSERT_TRUE(doc.save());
    const std::string first = bytesOf(path("class.QL2"));
    ASSERT_TRUE(isSealedGradebook(first));
    EXPECT_EQ(bytesOf(path("class.QL2.bak")), plain);
    std::string inside, error;
    ASSERT_TRUE(openSealedGradebook(first, *doc.key(), inside, error)) << error;
    EXPECT_EQ(inside, plain); // exactly the plain gradebook

    // A save without a change of password keeps the key: same salt, new nonce.
    doc.change("Rename", doc.here(),
               [](CClass &records) { records.GetStudent(0).m_strLastName = "Okonkwo"; });
    ASSERT_TRUE(doc.save());
    const std::string second = bytesOf(path("class.QL2"));
    EXPECT_EQ(saltOf(second), saltOf(first));
    EXPECT_EQ(bytesOf(path("class.QL2.bak")), first);

    changePasswordTo(doc, ui, "lark-7");
    ASSERT_TRUE(doc.save());
    const std::string third = bytesOf(path("class.QL2"));
    EXPECT_NE(saltOf(third), saltOf(second));
    {
        const qsizetype told = ui.messages.size();
        ui.dialogs.push_back(typePassword("lark-7"));
        CQuillaneDoc reopened;
        ASSERT_TRUE(DocumentFlows::open(reopened, path("class.QL2")));
        EXPECT_EQ(reopened.classRecord()->m_arrStudents[0].m_strLastName, "Okonkwo");
        EXPECT_TRUE(reopened.hasPassword());
        EXPECT_EQ(ui.messages.size(), told);
    }

    // Removing the password is confirmed, then the file is plain again.
    ui.answers.push_back(true);
    ui.dialogs.push_back([](QDialog &dialog) {
        auto &password = dynamic_cast<CPasswordDlg &>(dialog);
        password.passwordEdit()->clear();
        password.accept();
        password.accept();
        return password.result();
    });
    DocumentFlows::changePassword(doc);
    EXPECT_TRUE(ui.messages.last().startsWith("Remove the password?"));
    EXPECT_FALSE(doc.hasPassword());
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(doc.save());
    EXPECT_EQ(bytesOf(path("class.QL2")),
              writeGradebook(doc.classRecord() ? *doc.classRecord() : CClass(), {},
                             doc.viewState().sortMode()));
    EXPECT_EQ(bytesOf(path("class.QL2.bak")), third);
}

// A damaged encrypted file is refused as a whole: every password is "wrong, or damaged", and
// Cancel opens nothing.
TEST_F(Document, ADamagedEncryptedFileOpensNothing)
{
    const auto key = GradebookKey::create("owl-42");
    std::string sealed = sealGradebook(writeGradebook(makeSampleGradebook({})), *key);
    sealed[sealed.size() / 2] ^= 0x10;
    write(path("damaged.QL2"), sealed);
    ScriptedInteraction ui;
    ui.dialogs = {typePassword("owl-42")}; // still open after it: Cancel
    CQuillaneDoc doc;
    EXPECT_FALSE(DocumentFlows::open(doc, path("damaged.QL2")));
    EXPECT_EQ(ui.messages, (QStringList{CPasswordDlg::wrongOrDamaged(), "Access Denied"}));
    EXPECT_EQ(doc.classRecord(), nullptr);
    EXPECT_FALSE(doc.hasPassword());

    // Cut short in its header: refused before any password is asked.
    write(path("short.QL2"), sealed.substr(0, 40));
    ui.messages.clear();
    EXPECT_FALSE(DocumentFlows::open(doc, path("short.QL2")));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("Could not open"));
}

// A gradebook from before files were encrypted (plain records beside a password hash) opens
// with its password as before, says once that it will be encrypted, and is from then on.
TEST_F(Document, AnOlderHashOnlyGradebookIsSavedEncryptedFromThenOn)
{
    Gradebook gradebook = makeSampleGradebook({});
    gradebook.password = hashPassword("owl-42").value();
    write(path("old.QL2"), writeGradebook(gradebook));
    ScriptedInteraction ui;
    ui.dialogs = {typePasswords({"owl", "owl-42"})};
    CQuillaneDoc doc;
    ASSERT_TRUE(DocumentFlows::open(doc, path("old.QL2")));
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_EQ(ui.messages[0], "Invalid password.");
    EXPECT_TRUE(ui.messages[1].contains("encrypted")) << ui.messages[1].toStdString();
    ASSERT_TRUE(doc.hasPassword());
    ASSERT_TRUE(doc.save());
    const std::string saved = bytesOf(path("old.QL2"));
    ASSERT_TRUE(isSealedGradebook(saved));
    EXPECT_EQ(saved.find("$argon2id"), std::string::npos);
    std::string inside, error;
    ASSERT_TRUE(openSealedGradebook(saved, *doc.key(), inside, error));
    Gradebook read;
    ASSERT_TRUE(readGradebook(inside, FileFormat::Current, read, error));
    EXPECT_TRUE(read.password.empty()); // no hash inside: the key is the protection

    ui.messages.clear();
    ui.dialogs.push_back(typePassword("owl-42"));
    CQuillaneDoc reopened;
    ASSERT_TRUE(DocumentFlows::open(reopened, path("old.QL2")));
    EXPECT_TRUE(ui.messages.isEmpty()); // said once only
}

// Every save path (Save, Save As, the automatic save) writes encrypted, and a failing step of
// an encrypted save leaves the previous file and its backup as they were.
TEST_F(Document, EveryWayOfSavingEncryptsAndAFailedStepKeepsTheOldFile)
{
    write(path("class.QL2"), writeGradebook(makeSampleGradebook({})));
    ScriptedInteraction ui;
    CQuillaneDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path("class.QL2")));
    changePasswordTo(doc, ui, "owl-42");
    ui.fileNames = {path("copy.QL2")};
    ASSERT_TRUE(doc.saveAs());
    EXPECT_TRUE(isSealedGradebook(bytesOf(path("copy.QL2"))));
    doc.change("Rename", doc.here(),
               [](CClass &records) { records.GetStudent(0).m_strLastName = "Okafor"; });
    ASSERT_TRUE(doc.save()); // now with a backup
    const std::string before = bytesOf(path("copy.QL2"));

    doc.change("Rename", doc.here(),
               [](CClass &records) { records.GetStudent(0).m_strLastName = "Okonkwo"; });
    const std::string backup = bytesOf(path("copy.QL2.bak"));
    int failed = 0;
    for (int step = 0; step < 40; ++step) {
        FailingSaveIo failing;
        failing.failCall(step);
        if (doc.save())
            break; // past the last step of the save
        ++failed;
        EXPECT_EQ(bytesOf(path("copy.QL2")), before) << step;
        EXPECT_EQ(bytesOf(path("copy.QL2.bak")), backup) << step;
        EXPECT_TRUE(doc.IsModified());
    }
    EXPECT_GE(failed, 5);
    const std::string after = bytesOf(path("copy.QL2"));
    ASSERT_TRUE(isSealedGradebook(after));
    EXPECT_NE(after, before);
}
