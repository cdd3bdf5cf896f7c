#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for a gradebook's password (verify mode) or sets a new one, typed twice (set mode).
class CPasswordDlg : public QDialog
{
    Q_OBJECT
public:
    enum class Mode { Verify, Set };

    // `stored` is the gradebook's stored password text: the one to verify, or in set mode the
    // one the new password replaces (empty: none yet).
    CPasswordDlg(Mode mode, const QString &stored, QWidget *parent = nullptr);

    // Set mode, after OK: the stored text for the new password (empty: no password).
    const std::string &storedPassword() const { return m_result; }

    QLineEdit *passwordEdit() const { return m_edit; }
    QString prompt() const;
    bool confirming() const { return m_confirming; }

    static QString enterPrompt();
    // Set mode's first question, for a gradebook with or without a password so far.
    static QString newPasswordPrompt(bool hasPassword);
    static QString confirmPrompt();

public slots:
    void accept() override;
    void reject() override;

private:
    void backToFirstStage();
    QString firstPrompt() const;

    Mode m_mode;
    std::string m_stored;
    std::string m_result;
    bool m_confirming = false; // set mode: the second stage, typing the password again
    QString m_firstEntry;
    QLabel *m_prompt;
    QLineEdit *m_edit;
};
