#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QuillaneSettings;

// The auto-save interval, 0 to 120 minutes (0 turns auto-save off), and the language of the
// menus and dialogs from the next start on.
class COptionsDlg : public QDialog
{
    Q_OBJECT
public:
    explicit COptionsDlg(int minutes, QWidget *parent = nullptr);
    // Shows the dialog with the settings' values and keeps what the teacher accepts; false on
    // Cancel.
    static bool edit(QuillaneSettings &settings, QWidget *parent);
    int minutes() const;
    QLineEdit *minutesEdit() const { return m_edit; }
    // A code of Translations::languages; empty: the desktop's language.
    QString language() const;
    void setLanguage(const QString &code);
    QComboBox *languageBox() const { return m_language; }

public slots:
    void accept() override;

private:
    QLineEdit *m_edit;
    QComboBox *m_language;
};
