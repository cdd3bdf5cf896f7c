#pragma once

#include "cstudent.h"

#include <QAbstractTableModel>

#include <map>
#include <optional>

class CharacterCollator;
class CQuillaneDoc;
class QuillaneSettings;

// The grade grid's rows and columns: one row per student in display order, then the line
// for a new student; four fixed columns, then one per term, category or assignment of the
// level the document's current term and category select. Every text comes from the
// student's GetCellText. Typed values wait in a buffer until their row is committed, as in a
// spreadsheet's row edit; the buffer holds on to the student they were typed for (and the
// level they were typed at), not to a row, so a sort, an import or a removal that moves the
// rows never hands them to someone else.
class GradeGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // What a mark cell says beyond its text: its MarkStatus as an int, and whether it has a
    // comment. The grid draws the late flag and the comment's corner from them.
    enum NoteRole { MarkStatusRole = Qt::UserRole + 1, HasCommentRole };
    // Above this many students the grid has no line for a new one.
    static constexpr int maxStudents = 999;

    GradeGridModel(CQuillaneDoc *doc, QuillaneSettings &settings, QObject *parent = nullptr);
    ~GradeGridModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    int studentCount() const;
    bool isNewStudentRow(int row) const { return row == studentCount() && m_allowAddNew; }
    // The line for a new student; off for classes of more than 999 students.
    void setAllowAddNew(bool allow);
    bool allowAddNew() const { return m_allowAddNew; }
    // The level shown: 0 year, 1 a term's overview, 2 a category.
    int level() const;
    // The column that is the last one of the level.
    int lastColumn() const { return columnCount() - 1; }

    // A row with typed values not yet stored.
    bool hasPendingEdit() const { return m_pending.has_value(); }
    // The row that shows the typed values now, or -1 when none does (nothing typed, or the
    // student is not among the rows).
    int pendingRow() const;
    // Stores the typed values into the student they were typed for (a new student for the
    // new-student line); gives the row the student now stands in, or -1 when nothing was
    // stored. When that student has been deleted meanwhile, the values are dropped and
    // typedRowDropped says so.
    int commitRow();
    void discardPendingEdit();

    // The stored mark a cell shows, or none: only marks of a category's level, in rows of
    // students that hold no typed values.
    const CAssignment *markAt(int row, int column) const;
    // The student shown in `row`, or -1 for the new-student line and rows past the end.
    int studentAt(int row) const;
    // The row that shows `student`, or -1.
    int rowOfStudent(int student) const;

    // The display order of the document's sort mode, into the view state. Cells
    // the grid holds on to (the current one) move with their students.
    void rebuildDisplayOrder();
    // Deletes the student of `row` from `records` (the document's, inside a change); the
    // other rows keep their students.
    void removeStudentRow(CClass &records, int row);
    // The columns of the current level, then all rows read again.
    void rebuildColumns();
    // All rows read again.
    void reread();

signals:
    void editStarted(int row);
    // Typed values began or stopped waiting to be stored.
    void pendingChanged();
    // A text typed into a mark that is no number was refused; the mark is as it was.
    void markRefused(const QString &text);
    // Typed values were dropped: the student they were typed for is no longer in the class.
    void typedRowDropped();

private:
    // What is typed but not yet stored.
    struct PendingRow {
        CStudent::Key student = 0; // 0: the new-student line
        int term = 0;
        int group = 0;
        std::map<int, QString> values; // column -> typed text
    };

    QString cellText(int row, int column) const;
    QVariant markCellData(int row, int column, int role) const;
    // Whether the stored mark a cell shows is above its assignment's maximum (extra credit).
    bool aboveMaximum(int row, int column) const;
    // What a screen reader says for a cell or a header (gradegridaccessible.cpp), and the
    // font that marks a mark above its maximum without relying on its tint.
    QVariant accessibleData(const QModelIndex &index, int role) const;
    QVariant accessibleHeaderData(int section, Qt::Orientation orientation, int role) const;
    QVariant markFont(const QModelIndex &index) const;
    // Whether `row` shows the typed values: their student's row at their level.
    bool showsPending(int row) const;
    CStudent::Key keyOfRow(int row) const;
    int classPositionOf(CStudent::Key key) const;
    static void storeField(CStudent &student, const PendingRow &row, int column,
                           const QString &text);
    QString typingName(const PendingRow &row, const CStudent &student) const;

    CQuillaneDoc *m_doc;
    QuillaneSettings &m_settings;
    std::unique_ptr<CharacterCollator> m_collator;
    bool m_allowAddNew = true;
    std::optional<PendingRow> m_pending;
};
