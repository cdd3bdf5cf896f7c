#pragma once

#include "cclass.h"
#include "newgradebook.h"
#include "undohistory.h"
#include "viewstate.h"

#include "sealedgradebook.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// One open gradebook: owns its records and their undo history, reads and writes its file,
// and keeps the state that the editor, the graph and the reports share. Every change of the
// records is a step here, so that the document knows it is modified, can undo it and tells
// its views. It runs no dialog of its own: messages and file choices go through
// UserInteraction, and the dialogs around it are in DocumentFlows.
class CQuillaneDoc : public QObject
{
    Q_OBJECT
public:
    explicit CQuillaneDoc(QObject *parent = nullptr);
    ~CQuillaneDoc() override;

    // New gradebooks. Each starts unmodified, untitled, at the year overview.
    void newBlank();
    void newFromWizard(const WizardAnswers &answers);
    // Asks the teacher for the password of a protected gradebook until `accepts` takes one
    // (true) or the teacher gives up (false); the document itself asks nothing (DocumentFlows
    // asks). `encrypted`: the file is encrypted, so a refused password may also mean a
    // damaged file; otherwise it is a gradebook from before, with only a password hash.
    using PasswordCheck = std::function<bool(const std::string &password)>;
    using Unlock = std::function<bool(const PasswordCheck &accepts, bool encrypted)>;
    // Opens a template as a new, untitled gradebook; false when it cannot be opened. One
    // installed with Quillane gets its terms and categories in the program's language.
    bool newFromTemplate(const QString &path, const Unlock &unlock = {});

    // Opens a gradebook file; a protected one only when `unlock` says yes. On failure the
    // teacher has been told why and the document is empty.
    bool OnOpenDocument(const QString &path, const Unlock &unlock = {});
    // Save: to the gradebook's own .QL2 file, or through Save As when it has none.
    bool save();
    bool saveAs();
    // A new password's key (none: no password). The next save encrypts the file with it (or
    // writes it plain); until then the gradebook is modified. Not a step of the undo history:
    // the records do not change.
    void setPassword(std::unique_ptr<GradebookKey> key);
    // Empties the document.
    void DeleteContents();

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true);

    // The one way to change the records. Before anything changes, every view of the
    // document is asked to settle what is typed but not yet stored (settleRequested), so no
    // command has to remember to; then `edit` runs on the records, and what it changed becomes
    // one named step of the undo history (none when nothing changed), the gradebook is marked
    // modified and `changed` tells the views. A change asked for while another one runs is
    // refused (false): it would be half of someone else's step. True when the edit ran.
    using Edit = std::function<void(CClass &)>;
    bool change(const QString &name, const StepPlace &place, const Edit &edit);
    bool isChanging() const { return m_changing; }
    // Asks the views to settle what is typed but not yet stored, as before a change: for
    // commands that show or hand on the records (a dialog, a printout, an export).
    void settle() { emit settleRequested(); }
    // Where a step happens now: the current term and category.
    StepPlace here(int student = -1, int column = -1) const;

    // The changes from beginJoinedSteps() to endJoinedSteps() become one step of the undo
    // history, named and placed as the last of them: a window that writes as the teacher goes
    // (Attendance) is undone as a whole visit. Until the end each change is a step of its own.
    // Nested pairs join with the outermost; each begin needs its end.
    void beginJoinedSteps();
    void endJoinedSteps();

    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    QString undoName() const { return QString::fromStdString(m_history.undoName()); }
    QString redoName() const { return QString::fromStdString(m_history.redoName()); }
    // Restore the records before (after) the last (next) step; false when nothing was done.
    bool undo();
    bool redo();
    const UndoHistory &history() const { return m_history; }
    // The records as the history and the file encode them.
    std::string encodeRecords() const;

    // The records, read-only: none while the document is empty.
    const CClass *classRecord() const { return m_pClass.get(); }
    // The one selection state: the term and category the editor shows. The class's
    // m_nCurrentTerm, which the term-level computations read, follows it.
    int currentTerm() const { return m_nCurTerm; }
    int currentGroup() const { return m_nCurGroup; }
    void selectLevel(int term, int group);
    QString path() const { return m_path; }
    // The file name shown in the window title; the base name with a number until saved.
    QString title() const { return m_title; }
    void setTitle(const QString &title);

    // The format of the file last opened (1 older, 2 current) and the version it had.
    short fileFormat() const { return m_nFileFormat; }
    short version() const { return m_nVersion; }
    // What only the window shows: the rows' order, percent, the graph's and print choice.
    ViewState &viewState() { return m_viewState; }
    const ViewState &viewState() const { return m_viewState; }
    // The key of the gradebook's password, in guarded memory while the gradebook is open;
    // none when it has no password.
    const GradebookKey *key() const { return m_key.get(); }
    bool hasPassword() const { return m_key != nullptr; }
    // The class position of the student shown at `position` of the display order.
    int studentAtDisplay(unsigned position) const;

    static QString olderFormatMessage();

signals:
    void modifiedChanged(bool modified);
    void titleChanged(const QString &title);
    // The gradebook was written to `path`, whichever way the save was asked for.
    void saved(const QString &path);
    // Sent before every change and before saving: a view stores (or, asking the teacher,
    // drops) what is typed but not yet stored.
    void settleRequested();
    // A change went through the gate; `place` says where it happened.
    void changed(const StepPlace &place);
    // The records were replaced (New or Open).
    void contentsReplaced();
    // Undo or redo put the records back as they were at `place`.
    void recordsRestored(const StepPlace &place);
    // Something to undo or redo, or the names of the steps, changed.
    void historyChanged();

private:
    void adopt(Gradebook &&gradebook, const QString &path);
    bool writeTo(const QString &path);
    bool restore(bool undoing);
    // Records what changed between m_stepBefore and now as one step named `name`.
    void recordStep(const QString &name, const StepPlace &place);

    // Modified: the records are not those of the saved state, or the sort mode is not the
    // one the file holds.
    void updateModified();

    bool m_modified = false;
    short m_nFileFormat = 2;
    short m_nVersion = 6;
    ViewState m_viewState;
    int m_savedSortMode = 0;
    QString m_path;
    QString m_title;
    std::unique_ptr<CClass> m_pClass;
    std::unique_ptr<GradebookKey> m_key;
    bool m_keyChanged = false; // the password changed since the file was saved
    int m_nCurTerm = 0;
    int m_nCurGroup = 0;
    UndoHistory m_history;
    bool m_changing = false;
    std::string m_stepBefore; // the encoding before the change that runs
    size_t m_joinMark = 0;    // the history's mark where joined steps began
    int m_joinDepth = 0;      // begun and not yet ended
};
