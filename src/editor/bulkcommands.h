#pragma once

#include <QString>

#include <utility>

class CQuillaneDoc;
class CQuillaneView;

// The editor's commands on whole columns and on the class: copy, cut and paste of assignments
// with their marks and of the student list through the clipboard, Clear Fields, the drops,
// and the desktop's calculator.
class BulkCommands
{
public:
    explicit BulkCommands(CQuillaneView &view);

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

    CQuillaneView &m_view;
    CQuillaneDoc &m_doc;
};
