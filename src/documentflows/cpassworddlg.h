#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <string>

class GradebookKey;

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for a gradebook's password (verify mode) or sets a new one, typed twice (set mode).
class CPasswordDlg : public QDialog
{
    Q_OBJECT
public:
    enum class Mode { Verify, Set };

    // `stored` is the gradebook's stored password hash to verify (a gradebook from before
    // files were encrypted); in set mode, not empty when the gradebook has a password now.
    CPasswordDlg(Mode mode, const QString &stored, QWidget *parent = nullptr);
    ~CPasswordDlg() override;

    // Verify mode: the typed password is taken when `accepts` says so instead of when it
    // matches the hash; otherwise `refusal` is said and the dialog asks again.
    using Check = std::function<bool(const std::string &password)>;
    void setCheck(Check accepts, const QString &refusal);

    // Set mode, after OK: the key of the new password; none when the password is removed.
    std::unique_ptr<GradebookKey> takeKey();

    QLineEdit *passwordEdit() const { return m_edit; }
    QString prompt() const;
    bool confirming() const { return m_confirming; }

    static QString enterPrompt();
    // Set mode's first question, for a gradebook with or without a password so far.
    static QString newPasswordPrompt(bool hasPassword);
    static QString confirmPrompt();
    // The refusal of an encrypted gradebook's password.
    static QString wrongOrDamaged();

public slots:
    void accept() override;
    void reject() override;

private:
    void backToFirstStage();
    QString firstPrompt() const;

    Mode m_mode;
    std::string m_stored;
    Check m_accepts;
    QString m_refusal;
    std::unique_ptr<GradebookKey> m_key;
    bool m_confirming = false; // set mode: the second stage, typing the password again
    QString m_firstEntry;
    QLabel *m_prompt;
    QLineEdit *m_edit;
};
