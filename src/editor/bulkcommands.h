#pragma once

#include <QCoreApplication>
#include <QString>

#include <utility>

class CQuillaneDoc;
class EditorPane;

// The editor's commands on whole columns and on the class: copy, cut and paste of assignments
// with their marks and of the student list through the clipboard, Clear Fields, the drops,
// and the desktop's calculator.
class BulkCommands
{
    Q_DECLARE_TR_FUNCTIONS(CQuillaneView) // the editor's words
public:
    // The MIME type of the private block on the clipboard.
    static constexpr const char *clipboardFormat = "application/x-quillane-v2";

    explicit BulkCommands(EditorPane &pane);

    // Whether the clipboard holds a block of ours.
    static bool clipboardHasBlock();
    bool canCopyAssignments() const;

    void copy();
    void cut();
    void paste();
    void copyStudents();
    void clearFields();
    void dropLowest();
    void dropHighest();
    void calculator();

private:
    // The first and last column of the grid's selection (the current column when none).
    std::pair<int, int> selectedColumns() const;
    // Copy; false (after placing an empty block) when no assignment columns are selected.
    bool copyAssignments();
    // How many students of this class stand where the copied text names another student.
    int studentsDifferingFrom(const QString &copiedText) const;
    void dropMarks(bool lowest);

    EditorPane &m_pane;
    CQuillaneDoc &m_doc;
};
