#pragma once

#include <QAbstractTableModel>

#include <map>

class CharacterCollator;
class CQuillaneDoc;
class QuillaneSettings;

// The grade grid's rows and columns: one row per student in display order, then the line
// for a new student; four fixed columns, then one per term, category or assignment of the
// level the document's current term and category select. Every text comes from the
// student's GetCellText. Typed values wait in a buffer for their row until the row is
// committed, as in a spreadsheet's row edit.
class GradeGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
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
    bool hasPendingEdit() const { return m_editRow >= 0; }
    int pendingRow() const { return m_editRow; }
    // Stores the pending row (a new student for the new-student line); gives the row the
    // student now stands in, or -1 when nothing was pending.
    int commitRow();
    void discardPendingEdit();

    // The student shown in `row`, or -1 for the new-student line and rows past the end.
    int studentAt(int row) const;
    // The row that shows `student`, or -1.
    int rowOfStudent(int student) const;

    // The display order of the document's sort mode; every student's m_nIndex follows. Cells
    // the grid holds on to (the current one) move with their students.
    void rebuildDisplayOrder();
    // Deletes the student of `row` from the class; the other rows keep their students.
    void removeStudentRow(int row);
    // The columns of the current level, then all rows read again.
    void rebuildColumns();
    // All rows read again.
    void reread();

signals:
    void editStarted(int row);
    // A text typed into a mark that is no number was refused; the mark is as it was.
    void markRefused(const QString &text);

private:
    QString cellText(int row, int column) const;
    void storeField(int column, const QString &text, int student);
    QString typingName(const std::map<int, QString> &edits, int student) const;

    CQuillaneDoc *m_doc;
    QuillaneSettings &m_settings;
    std::unique_ptr<CharacterCollator> m_collator;
    bool m_allowAddNew = true;
    int m_editRow = -1;
    std::map<int, QString> m_edits; // column -> typed text of m_editRow
};
