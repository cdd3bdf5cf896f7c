#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;

// Lists the gradebook templates, sorted by name, and gives the one chosen or typed. The
// templates installed with Quillane are listed by their names in the program's language.
class CTemplateDlg : public QDialog
{
    Q_OBJECT
public:
    // Templates are looked for in these folders, earlier ones first for equal names.
    explicit CTemplateDlg(const QStringList &folders, QWidget *parent = nullptr);

    // The names listed.
    QStringList names() const;
    QComboBox *comboBox() const { return m_combo; }
    // The full path of the chosen or typed name; the name itself in the first folder when no
    // folder has it (opening it then fails with a message).
    QString chosenPath() const;

    // The installed templates and the user's own.
    static QStringList standardFolders();

private:
    QStringList m_folders;
    QComboBox *m_combo;
};
