/*
 * Shows the stored e-mail settings in fields and writes them back when OK is pressed and the
 * checks pass. The constructor builds the two groups of fields, and only then does showSettings()
 * fill them and connect the signals that let one field change another. accept() checks the fields
 * in turn, stops at the first it refuses, and otherwise stores everything in one call. Cancel
 * leaves the settings untouched.
 */
#include "cemailsettingsdlg.h"

#include "clinelabel.h"

#include "quillanesettings.h"
#include "reporttexts.h"
#include "smtpmailer.h"
#include "userinteraction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

CEmailSettingsDlg::CEmailSettingsDlg(QuillaneSettings &settings, QWidget *parent)
    : QDialog(parent), m_settings(settings),
      m_parents(new QRadioButton(tr("  Email address set in student properties"), this)),
      m_toAddress(new QRadioButton(this)), m_address(new QLineEdit(this)),
      m_carbonCopy(new QCheckBox(this)), m_carbonAddress(new QLineEdit(this)),
      m_subject(new QLineEdit(this)), m_server(new QLineEdit(this)), m_port(new QSpinBox(this)),
      m_security(new QComboBox(this)), m_user(new QLineEdit(this)), m_from(new QLineEdit(this))
{
    setWindowTitle(tr("E-Mail Settings"));
    // Both groups must be built before showSettings() runs: the port needs its range and the
    // security box its entries before a saved value can be set.
    QGridLayout *fields = recipientFields();
    QGroupBox *serverBox = serverFields();

    auto *notes = new QLabel(tr("Notes:\nE-mailed reports show as tables in mail programs that "
                                "display HTML\nmail, web mail for one; others show the plain "
                                "text sent with them.\n") +
                                 tr("Note: By using a new \"send to\" address, you can send "
                                    "your reports\nstraight to your school."),
                             this);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK goes to the override, which keeps the dialog open by returning without calling
    // QDialog::accept().
    connect(buttons, &QDialogButtonBox::accepted, this, &CEmailSettingsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(serverBox);
    layout->addWidget(notes);
    layout->addWidget(buttons);

    showSettings();
}

// Where reports go: each student's parents or one address, the carbon copy and the subject.
QGridLayout *CEmailSettingsDlg::recipientFields()
{
    // Created without a parent; the dialog's layout takes it over in addLayout().
    auto *fields = new QGridLayout;
    fields->addWidget(new CLineLabel(tr("Send to:"), this), 0, 0, 1, 2);
    fields->addWidget(m_parents, 1, 0, 1, 2);
    fields->addWidget(m_toAddress, 2, 0);
    fields->addWidget(m_address, 2, 1);
    fields->addWidget(new CLineLabel(tr("Send a carbon copy"), this), 3, 0, 1, 2);
    fields->addWidget(m_carbonCopy, 4, 0);
    fields->addWidget(m_carbonAddress, 4, 1);
    fields->addWidget(new CLineLabel(tr("Subject"), this), 5, 0, 1, 2);
    fields->addWidget(m_subject, 6, 1);
    // The captions of these rows are line labels above them, and two choices show no text.
    m_toAddress->setAccessibleName(tr("Send to this address"));
    // A screen reader would otherwise have no name for these fields, as the line labels are not
    // tied to them.
    m_address->setAccessibleName(tr("Address to send to"));
    m_carbonCopy->setAccessibleName(tr("Send a carbon copy"));
    m_carbonAddress->setAccessibleName(tr("Carbon copy address"));
    m_subject->setAccessibleName(tr("Subject"));
    return fields;
}

// The mail server they go out through, and where its password is kept.
QGroupBox *CEmailSettingsDlg::serverFields()
{
    auto *serverBox = new QGroupBox(tr("Mail server"), this);
    auto *serverLayout = new QVBoxLayout(serverBox);
    auto *server = new QFormLayout;
    serverLayout->addLayout(server);
    // A spin box ends at 99 by default, so without this range a saved port 587 would be shown, and
    // stored again, as 99.
    m_port->setRange(1, 65535);
    // The position of an entry is the value stored: 0 for STARTTLS, 1 for TLS, 2 for None. The
    // port rule in showSettings() and the check in accept() compare with these numbers, so the
    // order must not change.
    m_security->addItems({tr("STARTTLS"), tr("TLS"), tr("None")});
    server->addRow(tr("&Server:"), m_server);
    server->addRow(tr("P&ort:"), m_port);
    server->addRow(tr("Se&curity:"), m_security);
    server->addRow(tr("&User name:"), m_user);
    server->addRow(tr("&From:"), m_from);
    m_user->setPlaceholderText(tr("empty: no login"));
    m_from->setPlaceholderText(tr("your address, as parents see it"));
    auto *passwordNote = new QLabel(tr("The password is asked for when mail is sent and kept\nin "
                                       "the desktop's keyring, never in a file."),
                                    serverBox);
    serverLayout->addWidget(passwordNote);
    return serverBox;
}

// Shows the stored settings, and from then on lets the fields follow each other.
void CEmailSettingsDlg::showSettings()
{
    const QuillaneSettings::EmailSettings email = m_settings.emailSettings();
    // These two have no field; they are held here until accept() writes them back.
    m_rawData = email.rawData;
    m_caFile = email.caFile;
    (email.sendMode == 1 ? m_toAddress : m_parents)->setChecked(true);
    // Typing a send-to address chooses it; so does showing a saved one.
    connect(m_address, &QLineEdit::textChanged, this, [this] { m_toAddress->setChecked(true); });
    // An empty saved address does not change the text, so no signal comes and the choice made from
    // sendMode stands.
    m_address->setText(email.address);
    m_carbonCopy->setChecked(email.carbonCopy);
    m_carbonAddress->setText(email.carbonAddress);
    m_subject->setText(email.subject);
    m_server->setText(email.server);
    m_port->setValue(email.port);
    // Set before the signal below is connected, so showing the settings does not change a saved
    // port: TLS stored with port 587 still shows 587.
    m_security->setCurrentIndex(email.security);
    m_user->setText(email.user);
    m_from->setText(email.from);
    // The usual port of each kind of security, unless another was chosen.
    connect(m_security, &QComboBox::currentIndexChanged, this, [this](int security) {
        // Only the usual port of the other kind is replaced. Going from STARTTLS to TLS turns 587
        // into 465 and going back restores it, while 2525 stays, and None leaves the port alone.
        if (security == 1 && m_port->value() == 587)
            m_port->setValue(465);
        else if (security == 0 && m_port->value() == 465)
            m_port->setValue(587);
    });
}

// Nothing is stored until each check has passed; a refusal tells the reason and puts the focus on
// the field concerned.
void CEmailSettingsDlg::accept()
{
    UserInteraction &ui = UserInteraction::current();
    // True means refused. Blanks around the address are ignored in the check, as they are when it
    // is stored, but the message quotes the text as it was typed.
    const auto refuseAddress = [&](QLineEdit *edit) {
        if (SmtpMailer::plausibleAddress(edit->text().trimmed().toStdString()))
            return false;
        ui.tell(ReportTexts::notAnAddress(edit->text()));
        edit->setFocus();
        return true;
    };
    // An address is checked only while its choice is on, and the second is not looked at when the
    // first was refused, so one message appears at a time.
    if ((m_toAddress->isChecked() && refuseAddress(m_address)) ||
        (m_carbonCopy->isChecked() && refuseAddress(m_carbonAddress)))
        return;
    const QString server = m_server->text().trimmed();
    if (server.isEmpty()) {
        ui.tell(ReportTexts::enterMailServer());
        m_server->setFocus();
        return;
    }
    // Index 2 is None: mail without encryption is accepted only for a server that counts as the
    // local host.
    if (m_security->currentIndex() == 2 && !SmtpMailer::isLocalHost(server.toStdString())) {
        ui.tell(ReportTexts::unencryptedOnlyLocally());
        m_security->setFocus();
        return;
    }
    // The sender is needed whichever recipients are chosen, so this check has no condition.
    if (refuseAddress(m_from))
        return;

    // What the dialog does not show (the time-out) stays as it was.
    QuillaneSettings::EmailSettings email = m_settings.emailSettings();
    email.sendMode = m_toAddress->isChecked() ? 1 : 0;
    email.address = m_address->text().trimmed();
    email.carbonCopy = m_carbonCopy->isChecked();
    email.carbonAddress = m_carbonAddress->text().trimmed();
    // Unlike the addresses, the subject keeps its blanks.
    email.subject = m_subject->text();
    email.rawData = m_rawData;
    email.server = server;
    email.port = m_port->value();
    email.security = m_security->currentIndex();
    email.user = m_user->text().trimmed();
    email.from = m_from->text().trimmed();
    email.caFile = m_caFile;
    m_settings.setEmailSettings(email);
    QDialog::accept();
}
