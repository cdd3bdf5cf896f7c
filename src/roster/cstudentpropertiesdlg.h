#pragma once

#include "csvimport.h"
#include "quillanesettings.h"
#include "studentimport.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class CQuillaneDoc;
class QComboBox;
class QLineEdit;
class QPushButton;

// "Student Properties": the class roster one student at a time. A student is chosen from a
// list in the grid's order; the fields show and change the student's ID, names and parent
// contacts; Add, Update and Delete change the roster (each one undo step of the gradebook).
class CStudentPropertiesDlg : public QDialog
{
    Q_OBJECT
public:
    // The seven fields, in the order Update writes them.
    enum Field { Id, ParentName, ParentEmail, PhoneHome, PhoneWork, FirstName, LastName };
    static constexpr int fieldCount = 7;

    // `rebuildOrder` puts the document's display order in the grid's order; `initialStudent`
    // (a class position, or -1) is preselected.
    CStudentPropertiesDlg(CQuillaneDoc &doc, QuillaneSettings &settings,
                          std::function<void()> rebuildOrder, int initialStudent,
                          QWidget *parent = nullptr);

    QComboBox *studentList() const { return m_list; }
    QLineEdit *field(Field which) const { return m_fields[which]; }
    QPushButton *button(const QString &name) const;

    void onAdd();
    void onDelete();
    void onUpdate();
    void onClearText();
    void onNotes();
    // The import: Import asks for the file and its columns, Next fills the fields from the
    // next line, Add all remaining adds every line left (one undo step).
    void onImport();
    void onNext();
    void onAddAllRemaining();
    void accept() override; // Done

private:
    void fillList();
    void loadStudent(int position);
    void pendingChangesCheck();
    // The class position of list position `position`.
    int studentAt(int position) const;
    void writeFieldsTo(int student);
    // The seven fields of an import row, in the order of Field.
    std::vector<QString> importedFields(size_t row) const;
    StudentImport studentImport() const;
    void closeImport();

    CQuillaneDoc &m_doc;
    std::function<void()> m_rebuildOrder;
    QComboBox *m_list;
    QLineEdit *m_fields[fieldCount] = {};
    short m_selected = -1;
    QuillaneSettings &m_settings;
    // The open import file: its rows, the next one to read, and the columns.
    std::optional<CsvTable> m_import;
    size_t m_next = 0;
    // The line that Next put into the fields and that has not been added yet: "Add all
    // remaining" starts with it.
    std::optional<size_t> m_shownLine;
    QuillaneSettings::ImportColumns m_columns;
    QPushButton *m_addAll = nullptr;
};
