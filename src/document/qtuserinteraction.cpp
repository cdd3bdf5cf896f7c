/*
 * Puts messages, questions and file choices to the user with modal Qt dialogs, and returns plain
 * answers in place of Qt's button codes. A cancelled file dialog gives an empty name.
 */
#include "qtuserinteraction.h"

#include "desktopopener.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace
{
// Looked up at each call, so a box opened from within a dialog belongs to that dialog. Null when
// no window of the program is active; the box then has no parent.
QWidget *parentWindow()
{
    return QApplication::activeWindow();
}

const QString caption = QStringLiteral("Quillane");
} // namespace

void QtUserInteraction::tell(const QString &text)
{
    QMessageBox::information(parentWindow(), caption, text);
}

void QtUserInteraction::tellWithDetails(const QString &text, const QString &details)
{
    // Built by hand because the static QMessageBox functions take no detailed text.
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, parentWindow());
    box.setDetailedText(details);
    box.exec();
}

bool QtUserInteraction::ask(const QString &text)
{
    return QMessageBox::question(parentWindow(), caption, text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

UserInteraction::SaveAnswer QtUserInteraction::askToSave(const QString &text)
{
    auto answer = QMessageBox::warning(parentWindow(), caption, text,
                                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes)
        return SaveAnswer::Save;
    // Whatever is neither Yes nor No counts as Cancel, so closing the box never discards changes.
    return answer == QMessageBox::No ? SaveAnswer::Discard : SaveAnswer::Cancel;
}

QString QtUserInteraction::chooseOpenFile(const QString &title, const QString &filter)
{
    return QFileDialog::getOpenFileName(parentWindow(), title, QString(), filter);
}

QString QtUserInteraction::chooseSaveFile(const QString &title, const QString &filter,
                                          const QString &proposedName, const QString &defaultSuffix)
{
    // The proposed name goes in as the starting path, whose last part the dialog preselects as the
    // file.
    QFileDialog dialog(parentWindow(), title, proposedName, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    // The caller may write another name than the one chosen (a gradebook never goes back to
    // the older format): it asks about the file it will really replace.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The check for an empty list protects constFirst() below, which needs at least one element.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

int QtUserInteraction::runDialog(QDialog &dialog)
{
    return dialog.exec();
}

bool QtUserInteraction::openWithDesktop(const QUrl &url)
{
    return DesktopOpener::open(url);
}

void QtUserInteraction::beep()
{
    QApplication::beep();
}
