// The translation files are current: Qt's lupdate, run over the sources as the `lupdate` target
// runs it but into copies of translations/*.ts, finds the same messages as the committed files
// and none of them unfinished. It fails when a text was added or changed in the code without
// running lupdate and translating it (docs/translating.md); the files in the repository are
// left as they are. And the translations follow the glossary of docs/translating.md: a message
// whose English is exactly a glossary word is translated with that word.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace
{

struct Messages {
    std::set<QString> all;        // context, source and comment of each message
    std::set<QString> unfinished; // those not translated yet
};

// The text of the element the reader is at, up to its end. Linguist writes a control character
// as <byte value="xd"/>, which is kept as that character.
QString elementText(QXmlStreamReader &xml)
{
    QString text;
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("byte"))
                text += QChar(
                    xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

Messages readMessages(const QString &tsFile)
{
    Messages messages;
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context, source, comment;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = elementText(xml);
        } else if (xml.name() == QLatin1String("message")) {
            source.clear();
            comment.clear();
        } else if (xml.name() == QLatin1String("source")) {
            source = elementText(xml);
        } else if (xml.name() == QLatin1String("comment")) {
            comment = elementText(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            const QString key = context + QLatin1String(" | ") + source +
                                (comment.isEmpty() ? QString() : QLatin1String(" | ") + comment);
            messages.all.insert(key);
            if (xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished"))
                messages.unfinished.insert(key);
        }
    }
    EXPECT_FALSE(xml.hasError()) << tsFile.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// The messages of `b` that `a` lacks, one a line, for the failure's message.
std::string missingFrom(const std::set<QString> &a, const std::set<QString> &b)
{
    std::string lines;
    for (const QString &key : b)
        if (!a.count(key))
            lines += "\n  " + key.toStdString();
    return lines;
}

// One message of a .ts file, its plural forms left out.
struct Message {
    QString context, source, comment, translation;
};

std::vector<Message> readTranslations(const QString &tsFile)
{
    std::vector<Message> messages;
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = elementText(xml);
        } else if (xml.name() == QLatin1String("message")) {
            message = {context, {}, {}, {}};
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            message.source = elementText(xml);
        } else if (xml.name() == QLatin1String("comment")) {
            message.comment = elementText(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            message.translation = elementText(xml);
            if (!numerus)
                messages.push_back(message);
        }
    }
    return messages;
}

// The glossary's table: each row's English, German, French and Spanish word.
std::vector<QStringList> readGlossary(const QString &markdown)
{
    std::vector<QStringList> rows;
    QFile file(markdown);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    bool inTable = false;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("| English | German | French | Spanish |"))) {
            inTable = true;
            continue;
        }
        if (!inTable)
            continue;
        if (!line.startsWith(QLatin1Char('|')))
            break;
        QStringList cells = line.trimmed().mid(1).chopped(1).split(QLatin1Char('|'));
        for (QString &cell : cells)
            cell = cell.trimmed();
        if (cells.size() == 4 && !cells[0].startsWith(QLatin1String("---")))
            rows.push_back(cells);
    }
    return rows;
}

// A text as the glossary compares it: without its shortcut marker "&", without a trailing
// ":" or "...", in lower case.
QString glossaryForm(QString text)
{
    text.remove(QLatin1Char('&'));
    text = text.trimmed();
    for (const QString &end :
         {QStringLiteral("..."), QStringLiteral("\u2026"), QStringLiteral(":")})
        if (text.endsWith(end)) {
            text.chop(end.size());
            break;
        }
    return text.trimmed().toLower(); // QString::trimmed() takes the no-break space too
}

// The glossary row whose English is `source`: the row written exactly so ("Notes:"), else the
// one equal to it without shortcut and trailing ":" or "...". Null when none.
const QStringList *glossaryRow(const std::vector<QStringList> &glossary, const QString &source)
{
    QString exact = source;
    exact.remove(QLatin1Char('&'));
    exact = exact.trimmed();
    for (const QStringList &row : glossary)
        if (row[0].compare(exact, Qt::CaseInsensitive) == 0)
            return &row;
    for (const QStringList &row : glossary)
        if (glossaryForm(row[0]) == glossaryForm(source))
            return &row;
    return nullptr;
}

// Where a message truly needs another word than the glossary's, each with its reason (and in
// docs/translating.md). Messages whose comment starts with "proposed " (what the new-gradebook
// wizard proposes) are the words teachers of the language name their own things with, and are
// left out too.
const struct {
    const char *language, *context, *source;
} glossaryExceptions[] = {
    // The print choice names the printout as the manual does: "Notenbericht", beside "Notenliste
    // der Klasse" and "Notenblatt je Schüler".
    {"de", "CPrintSelectDlg", "Report"},
};

bool isGlossaryException(const QString &language, const Message &message)
{
    if (message.comment.startsWith(QLatin1String("proposed ")))
        return true;
    for (const auto &exception : glossaryExceptions)
        if (language == QLatin1String(exception.language) &&
            message.context == QLatin1String(exception.context) &&
            message.source == QLatin1String(exception.source))
            return true;
    return false;
}

} // namespace

TEST(TranslationFiles, AreCurrentWithTheSourcesAndFullyTranslated)
{
    const QString lupdate = QStringLiteral(QUILLANE_LUPDATE);
    if (!QFileInfo(lupdate).isExecutable())
        GTEST_SKIP() << "lupdate is not installed (Debian's qt6-l10n-tools)";
    const QDir committed(QStringLiteral(SOURCE_TRANSLATIONS));
    QTemporaryDir copies;
    ASSERT_TRUE(copies.isValid());

    for (const char *program : {"quillane", "renovane"}) {
        const QStringList files =
            committed.entryList({QString::fromLatin1(program) + QStringLiteral("_*.ts")});
        ASSERT_FALSE(files.isEmpty()) << program;
        QStringList arguments = {QStringLiteral("-silent"),
                                 QStringLiteral("-locations"),
                                 QStringLiteral("relative"),
                                 QStringLiteral("-no-obsolete"),
                                 QStringLiteral("-source-language"),
                                 QStringLiteral("en"),
                                 QStringLiteral("@" QUILLANE_LUPDATE_LISTS "/") +
                                     QLatin1String(program) + QStringLiteral("_sources.txt"),
                                 QStringLiteral("-ts")};
        for (const QString &file : files) {
            ASSERT_TRUE(QFile::copy(committed.filePath(file), copies.filePath(file)));
            arguments.append(copies.filePath(file));
        }
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(lupdate, arguments);
        ASSERT_TRUE(run.waitForFinished(-1)) << program;
        ASSERT_EQ(run.exitCode(), 0) << program;

        for (const QString &file : files) {
            SCOPED_TRACE(file.toStdString());
            const Messages before = readMessages(committed.filePath(file));
            const Messages after = readMessages(copies.filePath(file));
            EXPECT_TRUE(after.all == before.all)
                << "the sources have texts that translations/" << file.toStdString()
                << " lacks (run `ninja lupdate` and translate them):"
                << missingFrom(before.all, after.all)
                << "\nand it has texts the sources no longer have:"
                << missingFrom(after.all, before.all);
            EXPECT_TRUE(after.unfinished.empty())
                << "unfinished in translations/" << file.toStdString() << ":"
                << missingFrom({}, after.unfinished);
        }
    }
}

TEST(TranslationFiles, FollowTheGlossary)
{
    const std::vector<QStringList> glossary = readGlossary(QStringLiteral(GLOSSARY_FILE));
    ASSERT_GT(glossary.size(), 30u) << "no glossary table read from " GLOSSARY_FILE;
    const QDir committed(QStringLiteral(SOURCE_TRANSLATIONS));
    const char *languages[] = {"de", "fr", "es"}; // the glossary's columns, in order
    for (int column = 1; column <= 3; ++column) {
        const QString language = QString::fromLatin1(languages[column - 1]);
        const std::vector<Message> messages =
            readTranslations(committed.filePath(QStringLiteral("quillane_%1.ts").arg(language)));
        ASSERT_FALSE(messages.empty()) << language.toStdString();
        for (const Message &message : messages) {
            const QStringList *row = glossaryRow(glossary, message.source);
            if (!row || isGlossaryException(language, message))
                continue;
            EXPECT_TRUE(glossaryForm(message.translation) == glossaryForm(row->at(column)))
                << language.toStdString() << ", " << message.context.toStdString() << " \""
                << message.source.toStdString() << "\": the glossary says \""
                << row->at(column).toStdString() << "\", the translation is \""
                << message.translation.toStdString() << "\"";
        }
    }
}
