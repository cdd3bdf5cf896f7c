#pragma once

#include <QString>

class QWidget;

// Renovane's message boxes and the start of the installer, behind one seam so that tests can
// answer them.
class Prompts
{
public:
    virtual ~Prompts() = default;
    virtual void warn(QWidget *parent, const QString &text) = 0;
    virtual void tell(QWidget *parent, const QString &text) = 0;
    virtual bool ask(QWidget *parent, const QString &text) = 0;
    // Starts a program detached, not waiting for it.
    virtual void launch(const QString &program) = 0;

    static Prompts &current();
    static void install(Prompts *prompts); // nullptr: the message boxes of Qt again
};
