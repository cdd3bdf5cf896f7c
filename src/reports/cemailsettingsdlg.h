#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QuillaneSettings;

// "E-Mail Settings": where reports go (each student's parents, or one address), a carbon
// copy, the subject, and the mail server they go out through. OK checks and stores them.
class CEmailSettingsDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CEmailSettingsDlg(QuillaneSettings &settings, QWidget *parent = nullptr);

    QRadioButton *parentsButton() const { return m_parents; }
    QRadioButton *addressButton() const { return m_toAddress; }
    QLineEdit *addressEdit() const { return m_address; }
    QLineEdit *subjectEdit() const { return m_subject; }
    QLineEdit *serverEdit() const { return m_server; }
    QSpinBox *portBox() const { return m_port; }
    QComboBox *securityBox() const { return m_security; }
    QLineEdit *fromEdit() const { return m_from; }

    void accept() override;

private:
    QGridLayout *recipientFields();
    QGroupBox *serverFields();
    void showSettings();

    QuillaneSettings &m_settings;
    bool m_rawData;
    QString m_caFile;
    QRadioButton *m_parents;
    QRadioButton *m_toAddress;
    QLineEdit *m_address;
    QCheckBox *m_carbonCopy;
    QLineEdit *m_carbonAddress;
    QLineEdit *m_subject;
    QLineEdit *m_server;
    QSpinBox *m_port;
    QComboBox *m_security;
    QLineEdit *m_user;
    QLineEdit *m_from;
};
