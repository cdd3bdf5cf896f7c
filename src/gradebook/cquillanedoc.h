#pragma once

#include "cclass.h"
#include "newgradebook.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

// One open gradebook: owns its records, reads and writes its file, asks for its password,
// and keeps the state that the editor, the graph and the reports share. Every change of the
// records goes through here, so that the document knows it is modified and can tell its
// views.
class CQuillaneDoc : public QObject
{
    Q_OBJECT
public:
    explicit CQuillaneDoc(QObject *parent = nullptr);
    ~CQuillaneDoc() override;

    enum class NewResult { Created, Cancelled, OpenInstead };
    // Asks how to make the new gradebook (wizard, blank, template or opening a file instead)
    // and makes it. Templates come from `templateFolders`.
    NewResult OnNewDocument(const QStringList &templateFolders);

    // New gradebooks. Each starts unmodified, untitled, at the year overview.
    void newBlank();
    void newFromWizard(const WizardAnswers &answers);
    // Opens a template as a new, untitled gradebook; false when it cannot be opened.
    bool newFromTemplate(const QString &path);

    // Opens a gradebook file, asking for its password when it has one. On failure the
    // teacher has been told why and the document is empty.
    bool OnOpenDocument(const QString &path);
    // Save: to the gradebook's own .QL2 file, or through Save As when it has none.
    bool save();
    bool saveAs();
    // Asks for a new password (typed twice); the gradebook is then modified.
    void changePassword();
    // Empties the document.
    void DeleteContents();

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true);

    CClass *classRecord() const { return m_pClass.get(); }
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
    int m_nCurGroup = 0;
    int m_nCurTerm = 0;
    int m_bGraphActive = 0;
    int m_nGraphType = 3;
    int m_nSortMode = 0;
    std::string m_strPassword;
    int m_bPercent = 1;
    std::unique_ptr<CClass> m_pClass;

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

private:
    void adopt(Gradebook &&gradebook, const QString &path);
    bool writeTo(const QString &path);

    bool m_modified = false;
    QString m_path;
    QString m_title;
};
