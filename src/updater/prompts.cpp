/*
 * Answers the updater's requests for message boxes and program starts with Qt's own, unless
 * another object was put in their place. Callers ask current() for the object, so a replacement
 * counts from the next such call.
 */
#include "prompts.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>

namespace
{

class QtPrompts : public Prompts
{
public:
    void warn(QWidget *parent, const QString &text) override
    {
        QMessageBox::warning(parent, QStringLiteral("Renovane"), text);
    }
    void tell(QWidget *parent, const QString &text) override
    {
        QMessageBox::information(parent, QStringLiteral("Renovane"), text);
    }
    bool ask(QWidget *parent, const QString &text) override
    {
        // Anything but a clear Yes counts as a refusal.
        return QMessageBox::question(parent, QStringLiteral("Renovane"), text,
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    }
    void launch(const QString &program) override
    {
        QProcess::startDetached(program, {}, QFileInfo(program).absolutePath());
    }
};

// Not owned: whoever installs an object keeps it alive until another, or nullptr, is installed.
Prompts *installed = nullptr;

} // namespace

Prompts &Prompts::current()
{
    static QtPrompts qtPrompts;
    return installed ? *installed : qtPrompts;
}

void Prompts::install(Prompts *prompts)
{
    installed = prompts;
}
