#pragma once

#include <QString>

class CQuillaneDoc;
class QWidget;
class QuillaneSettings;

// The mail commands: reports to parents by SMTP, and the gradebook or feedback handed to the
// desktop's mail program.
namespace MailFlow
{
// Chooses students and categories, confirms the E-Mail Settings, sends one report per student
// and sums up what was sent and what was not, and why.
void sendReports(CQuillaneDoc &doc, QuillaneSettings &settings, QWidget *parent);
// Opens a new message in the desktop's mail program with the gradebook file attached, saving
// the gradebook first when it has unsaved changes or no file yet.
void sendGradebook(CQuillaneDoc &doc);
// Asks for a message and opens it, addressed to `address`, in the desktop's mail program.
void sendFeedback(const QString &address, QWidget *parent);
} // namespace MailFlow
