#pragma once

#include <QList>
#include <QString>

class CClass;

// The words of a new gradebook in the program's language. The templates installed with
// Quillane and the blank gradebook are written in English (their files stay the same in every
// language); the teacher sees their names, and gets their terms and categories, in the
// program's language.
namespace NewGradebookTexts
{
// The name the template chooser shows for a template file: the translated name of an
// installed template ("Four Quarters.QL2" in German: "Vier Quartale.QL2"), else `fileName`.
QString templateName(const QString &fileName, bool installed);
// Whether `path` is one of the templates installed with Quillane (not a teacher's own one of
// the same name).
bool isInstalledTemplate(const QString &path);
// Renames the records of a new gradebook that carry the English words of the installed
// templates and of a blank gradebook (class, teacher, "Quarter 1", "Homework"...) to the
// program's language. Other names are the teacher's and stay as they are.
void translateRecords(CClass &cls);

// A category the wizard proposes for every term of a new gradebook.
struct ProposedCategory {
    QString name;
    int weight = 100;
};
// The categories the wizard proposes, in the words teachers of the program's language use
// (English: Homework, Class Work, Tests).
QList<ProposedCategory> proposedCategories();
} // namespace NewGradebookTexts
