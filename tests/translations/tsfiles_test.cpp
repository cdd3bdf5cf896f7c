// The translation files are current: Qt's lupdate, run over the sources as the `lupdate` target
// runs it but into copies of translations/*.ts, finds the same messages as the committed files
// and none of them unfinished. It fails when a text was added or changed in the code without
// running lupdate and translating it (docs/translating.md); the files in the repository are
// left as they are.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <set>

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
