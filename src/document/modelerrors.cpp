/*
 * Finds the translated wording of an English error by recognising its text, since the error
 * arrives as a finished string. translated() peels off the outer parts first, a byte position at
 * the end or a known prefix at the front, and calls itself on what is left; the rest is looked up
 * among the fixed, numbered and system reasons. The English in the tables has to agree letter for
 * letter with the text that arrives, and a text that matches nothing comes back unchanged.
 */
#include "modelerrors.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

namespace
{

// The context has to be the one in the QT_TRANSLATE_NOOP marks below. Those only mark a text for
// the translation files and leave it in English; the lookup happens here, at run time, and gives
// the English back when no translation is loaded.
QString inWindow(const char *text)
{
    return QCoreApplication::translate("ModelErrors", text);
}

// The reasons without a number or a further reason in them.
const char *const fixedReasons[] = {
    QT_TRANSLATE_NOOP("ModelErrors", "the file ends too early"),
    QT_TRANSLATE_NOOP("ModelErrors", "a text runs past the end of the file"),
    QT_TRANSLATE_NOOP("ModelErrors", "a negative count"),
    QT_TRANSLATE_NOOP("ModelErrors", "a count larger than the rest of the file"),
    QT_TRANSLATE_NOOP("ModelErrors", "the file goes on after its last field"),
    QT_TRANSLATE_NOOP("ModelErrors", "the notes block is cut short"),
    QT_TRANSLATE_NOOP("ModelErrors", "the notes block's version or length is wrong"),
    QT_TRANSLATE_NOOP("ModelErrors", "the notes block goes on after its last record"),
    QT_TRANSLATE_NOOP("ModelErrors", "the marks' notes are out of order"),
    QT_TRANSLATE_NOOP("ModelErrors", "a note names a mark the class does not have"),
    QT_TRANSLATE_NOOP("ModelErrors", "the absence reasons are out of order"),
    QT_TRANSLATE_NOOP("ModelErrors", "a reason names an attendance entry the class does not have"),
    QT_TRANSLATE_NOOP("ModelErrors", "an absence reason is empty"),
    QT_TRANSLATE_NOOP("ModelErrors", "a mark's note is empty"),
    QT_TRANSLATE_NOOP("ModelErrors", "an excused mark is entered"),
    QT_TRANSLATE_NOOP("ModelErrors", "a missing mark is not an entered 0"),
    QT_TRANSLATE_NOOP("ModelErrors", "the file is larger than 1 GiB, far more than any gradebook"),
    QT_TRANSLATE_NOOP("ModelErrors", "not a regular file"),
    QT_TRANSLATE_NOOP("ModelErrors", "the file is read-only"),
    QT_TRANSLATE_NOOP("ModelErrors", "no temporary file could be made"),
    QT_TRANSLATE_NOOP("ModelErrors", "the workbook could not be started"),
    QT_TRANSLATE_NOOP("ModelErrors", "the sheet could not be added to the workbook"),
    QT_TRANSLATE_NOOP("ModelErrors", "the file is damaged, or this is not its password"),
    QT_TRANSLATE_NOOP("ModelErrors",
                      "the file is encrypted in a way this version of Quillane does not know"),
    QT_TRANSLATE_NOOP("ModelErrors", "the file's key settings are out of range"),
};

// A reason and what follows it: "<prefix><further reason>".
struct Prefixed {
    // Compared with the start of the error and cut off by its own length, so the space after the
    // colon belongs to it.
    const char *prefix;
    const char *translation; // with %1 for the further reason
};
const Prefixed prefixedReasons[] = {
    {"could not keep a backup: ", QT_TRANSLATE_NOOP("ModelErrors", "could not keep a backup: %1")},
    {"the students do not match the class: ",
     QT_TRANSLATE_NOOP("ModelErrors", "the students do not match the class: %1")},
    {"the notes block is damaged: ",
     QT_TRANSLATE_NOOP("ModelErrors", "the notes block is damaged: %1")},
};

// A reason with a number: its English form as a pattern, and its translation with %1.
struct Numbered {
    // Anchored at both ends, with the number as its one capture group, which translated() puts in
    // place of %1.
    const char *pattern;
    const char *translation;
};
const Numbered numberedReasons[] = {
    {"^student (\\d+) has more attendance entries than the class defines$",
     QT_TRANSLATE_NOOP("ModelErrors",
                       "student %1 has more attendance entries than the class defines")},
    {"^student (\\d+) has more terms than the class defines$",
     QT_TRANSLATE_NOOP("ModelErrors", "student %1 has more terms than the class defines")},
    {"^student (\\d+) has more categories than the class defines$",
     QT_TRANSLATE_NOOP("ModelErrors", "student %1 has more categories than the class defines")},
    {"^student (\\d+) has more marks than the class defines$",
     QT_TRANSLATE_NOOP("ModelErrors", "student %1 has more marks than the class defines")},
    {"^a comment or reason is longer than (\\d+) bytes$",
     QT_TRANSLATE_NOOP("ModelErrors", "a comment or reason is longer than %1 bytes")},
    {"^a mark has an unknown status (\\d+)$",
     QT_TRANSLATE_NOOP("ModelErrors", "a mark has an unknown status %1")},
    {"^the file is larger than (\\d+) MiB, far more than any class list$",
     QT_TRANSLATE_NOOP("ModelErrors",
                       "the file is larger than %1 MiB, far more than any class list")},
};

// The system's reasons (strerror) that a file's reading or writing meets.
struct SystemReason {
    // An errno value, turned into words with strerror() for the comparison, as the error brings no
    // number with it.
    int number;
    // Also compared as it stands, which catches the English wording when strerror() answers in
    // another language.
    const char *translation;
};
const SystemReason systemReasons[] = {
    {ENOENT, QT_TRANSLATE_NOOP("ModelErrors", "No such file or directory")},
    {EACCES, QT_TRANSLATE_NOOP("ModelErrors", "Permission denied")},
    {EPERM, QT_TRANSLATE_NOOP("ModelErrors", "Operation not permitted")},
    {EISDIR, QT_TRANSLATE_NOOP("ModelErrors", "Is a directory")},
    {ENOTDIR, QT_TRANSLATE_NOOP("ModelErrors", "Not a directory")},
    {ENOSPC, QT_TRANSLATE_NOOP("ModelErrors", "No space left on device")},
    {EDQUOT, QT_TRANSLATE_NOOP("ModelErrors", "Disk quota exceeded")},
    {EROFS, QT_TRANSLATE_NOOP("ModelErrors", "Read-only file system")},
    {EFBIG, QT_TRANSLATE_NOOP("ModelErrors", "File too large")},
    {EIO, QT_TRANSLATE_NOOP("ModelErrors", "Input/output error")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("ModelErrors", "File name too long")},
};

} // namespace

// "could not keep a backup: No space left on device" loses its prefix, the rest goes through this
// function again and is found among the system reasons, and its translation fills the %1 of the
// prefix's. Each inner call gets a shorter text, so the recursion ends.
QString ModelErrors::translated(const std::string &error)
{
    const QString text = QString::fromStdString(error);
    // "<reason> (at byte 812)", from the reading of a damaged file.
    static const QRegularExpression atByte(QStringLiteral("^(.*) \\(at byte (\\d+)\\)$"));
    // "the file ends too early (at byte 81200)" splits into the reason, translated by the inner
    // call, and 81200, written with the locale's digit grouping. The two-argument arg() fills both
    // places in one pass, so a "%2" inside the reason is not mistaken for a place to fill.
    if (const QRegularExpressionMatch m = atByte.match(text); m.hasMatch())
        return inWindow(QT_TRANSLATE_NOOP("ModelErrors", "%1 (at byte %2)"))
            .arg(translated(m.captured(1).toStdString()),
                 QLocale().toString(m.captured(2).toLongLong()));
    // rfind() from position 0 can match only at the very start, so this is a starts-with test.
    for (const Prefixed &p : prefixedReasons)
        if (error.rfind(p.prefix, 0) == 0)
            return inWindow(p.translation).arg(translated(error.substr(std::strlen(p.prefix))));
    for (const char *reason : fixedReasons)
        if (error == reason)
            return inWindow(reason);
    // Unlike the byte position, these digits go into the translation just as they were captured.
    for (const Numbered &n : numberedReasons) {
        const QRegularExpression pattern(QString::fromLatin1(n.pattern));
        if (const QRegularExpressionMatch m = pattern.match(text); m.hasMatch())
            return inWindow(n.translation).arg(m.captured(1));
    }
    for (const SystemReason &s : systemReasons)
        if (error == std::strerror(s.number) || error == s.translation)
            return inWindow(s.translation);
    // A reason the tables do not know still reaches the user, in its original words.
    return text;
}
