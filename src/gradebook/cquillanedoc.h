#pragma once

#include "cclass.h"
#include "newgradebook.h"
#include "undohistory.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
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
    // Answers whether the teacher knows the password of a protected gradebook, given its
    // stored hash; the document itself asks nothing (DocumentFlows asks).
    using Unlock = std::function<bool(const std::string &storedHash)>;
    // Opens a template as a new, untitled gradebook; false when it cannot be opened.
    bool newFromTemplate(const QString &path, const Unlock &unlock = {});

    // Opens a gradebook file; a protected one only when `unlock` says yes. On failure the
    // teacher has been told why and the document is empty.
    bool OnOpenDocument(const QString &path, const Unlock &unlock = {});
    // Save: to the gradebook's own .QL2 file, or through Save As when it has none.
    bool save();
    bool saveAs();
    // A new stored password text (empty: none), as one step.
    void setPassword(const std::string &stored);
    // Empties the document.
    void DeleteContents();

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true);

    // Changing the records: every change is one named step of the undo history. A step is
    // opened, the records are changed, and the step is closed; closing it records what
    // changed (nothing, when nothing did) and marks the gradebook modified. Steps opened
    // inside an open one belong to it. `Step` does both ends for a scope.
    void beginStep(const QString &name, const StepPlace &place);
    void endStep();
    class Step
    {
    public:
        Step(CQuillaneDoc &doc, const QString &name, const StepPlace &place) : m_doc(doc)
        {
            doc.beginStep(name, place);
        }
        ~Step() { m_doc.endStep(); }
        Step(const Step &) = delete;
        Step &operator=(const Step &) = delete;

    private:
        CQuillaneDoc &m_doc;
    };
    // Where a step happens now: the current term and category.
    StepPlace here(int student = -1, int column = -1) const;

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
    // The records to change: only while a step is open (see Step), so that every change is
    // in the history.
    CClass &editRecords();

    // The one selection state: the term and category the editor shows. The class's
    // m_nCurrentTerm, which the term-level computations read, follows it.
    int currentTerm() const { return m_nCurTerm; }
    int currentGroup() const { return m_nCurGroup; }
    void selectLevel(int term, int group);
    QString path() const { return m_path; }
    // The file name shown in the window title; the base name with a number until saved.
    QString title() const { return m_title; }
    void setTitle(const QString &title);

    // Which format the next read expects: 1 older, 2 current.
    short m_nFileFormat = 2;
    short m_nVersion = 6;
    std::vector<unsigned> m_arrGraphStudents;
    std::vector<unsigned> m_arrGraphItems;
    std::vector<unsigned> m_arrOrder;
    int m_bGraphSetUp = 0;
    int m_bGraphActive = 0;
    int m_nGraphType = 3;
    int m_nSortMode = 0;
    int m_bPercent = 1;
    const std::string &password() const { return m_strPassword; }
    // The class position of the student shown at `position` of the display order.
    int studentAtDisplay(unsigned position) const;

    static QString olderFormatMessage();

signals:
    void modifiedChanged(bool modified);
    void titleChanged(const QString &title);
    // The gradebook was written to `path`, whichever way the save was asked for.
    void saved(const QString &path);
    // Sent before saving, so that a view can offer to keep an edit in progress.
    void commitPendingEditRequested();
    // The records were replaced (New or Open).
    void contentsReplaced();
    // Undo or redo put the records back as they were at `place`.
    void recordsRestored(const StepPlace &place);
    // Something to undo or redo, or the names of the steps, changed.
    void historyChanged();
    // The graph's type or choice of students and items changed.
    void graphChanged();

private:
    void adopt(Gradebook &&gradebook, const QString &path);
    bool writeTo(const QString &path);
    bool restore(bool undoing);

    bool m_modified = false;
    QString m_path;
    QString m_title;
    std::unique_ptr<CClass> m_pClass;
    std::string m_strPassword;
    int m_nCurTerm = 0;
    int m_nCurGroup = 0;
    UndoHistory m_history;
    int m_stepDepth = 0;
    std::string m_stepBefore;
    QString m_stepName;
    StepPlace m_stepPlace;
};
