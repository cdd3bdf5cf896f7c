#include "newgradebooktexts.h"

#include "cclass.h"
#include "installpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <iterator>

namespace NewGradebookTexts
{
namespace
{
QString translated(const char *text)
{
    return QCoreApplication::translate("NewGradebookTexts", text);
}

// The installed templates' names, without their extension.
const char *const templateNames[] = {
    QT_TRANSLATE_NOOP("NewGradebookTexts", "Four Quarters"),
    QT_TRANSLATE_NOOP("NewGradebookTexts", "Three Trimesters"),
    QT_TRANSLATE_NOOP("NewGradebookTexts", "Two Semesters"),
};

// The words of the records, as the files hold them; a term's number follows its word.
const char *const recordWords[] = {
    QT_TRANSLATE_NOOP("NewGradebookTexts", "New Class"),
    QT_TRANSLATE_NOOP("NewGradebookTexts", "Your Name"),
    QT_TRANSLATE_NOOP("NewGradebookTexts", "Homework"),
    QT_TRANSLATE_NOOP("NewGradebookTexts", "Quizzes"),
    QT_TRANSLATE_NOOP("NewGradebookTexts", "Tests"),
};
const char *const termWords[] = {
    QT_TRANSLATE_NOOP("NewGradebookTexts", "Quarter %1"),
    QT_TRANSLATE_NOOP("NewGradebookTexts", "Trimester %1"),
    QT_TRANSLATE_NOOP("NewGradebookTexts", "Semester %1"),
};

// The wizard's proposal: names as English teachers write them, translated for the others
// (not the templates' words: a German teacher's "Hausaufgaben" is not the templates' word for
// homework), with the same weights in every language.
const struct {
    const char *source;
    const char *comment;
} proposalNames[] = {
    QT_TRANSLATE_NOOP3("NewGradebookTexts", "Homework", "proposed category of a new gradebook"),
    QT_TRANSLATE_NOOP3("NewGradebookTexts", "Class Work", "proposed category of a new gradebook"),
    QT_TRANSLATE_NOOP3("NewGradebookTexts", "Tests", "proposed category of a new gradebook"),
};
const int proposalWeights[] = {20, 30, 50};

bool isTemplateName(const QString &baseName)
{
    for (const char *name : templateNames)
        if (baseName == QLatin1String(name))
            return true;
    return false;
}

// `name` in the program's language when it is one of the files' English words.
std::string translatedName(const std::string &name)
{
    const QString text = QString::fromStdString(name);
    for (const char *word : recordWords)
        if (text == QLatin1String(word))
            return translated(word).toStdString();
    static const QRegularExpression numbered(QStringLiteral("^(\\w+) (\\d+)$"));
    if (const QRegularExpressionMatch match = numbered.match(text); match.hasMatch())
        for (const char *word : termWords)
            if (QString::fromLatin1(word).arg(match.captured(2)) == text)
                return translated(word).arg(match.captured(2)).toStdString();
    return name;
}
} // namespace

QString templateName(const QString &fileName, bool installed)
{
    const QFileInfo file(fileName);
    if (!installed || !isTemplateName(file.completeBaseName()))
        return fileName;
    return translated(file.completeBaseName().toLatin1().constData()) + QLatin1Char('.') +
           file.suffix();
}

bool isInstalledTemplate(const QString &path)
{
    const QFileInfo file(path);
    const QString installed = InstallPaths::dataPath(QStringLiteral("templates"));
    return !installed.isEmpty() && isTemplateName(file.completeBaseName()) &&
           file.absoluteDir().canonicalPath() == QFileInfo(installed).canonicalFilePath();
}

QList<ProposedCategory> proposedCategories()
{
    QList<ProposedCategory> categories;
    for (size_t i = 0; i < std::size(proposalNames); ++i)
        categories.append({QCoreApplication::translate("NewGradebookTexts", proposalNames[i].source,
                                                       proposalNames[i].comment),
                           proposalWeights[i]});
    return categories;
}

void translateRecords(CClass &cls)
{
    cls.m_strClassName = translatedName(cls.m_strClassName);
    cls.m_strTeacher = translatedName(cls.m_strTeacher);
    // Term 0 and every category 0 are the overviews, which keep the names the editor gives
    // them.
    for (size_t t = 1; t < cls.m_arrTerms.size(); ++t) {
        CTermDefinition &term = cls.m_arrTerms[t];
        term.m_strName = translatedName(term.m_strName);
        for (size_t g = 1; g < term.m_arrGroups.size(); ++g)
            term.m_arrGroups[g].m_strName = translatedName(term.m_arrGroups[g].m_strName);
    }
}
} // namespace NewGradebookTexts
