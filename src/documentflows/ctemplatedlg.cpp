/*
 * Collects template files from an ordered list of folders into an editable combo box and turns the
 * user's choice back into a full path. The constructor shows a display name for each file and
 * keeps the file name as the item's data; chosenPath() reads that data, or the typed text, and
 * searches the same folders again in the same order. The order of the folders therefore decides
 * which file wins, both in the list and in the path.
 */
#include "ctemplatedlg.h"

#include "dialogbuttons.h"
#include "installpaths.h"
#include "newgradebooktexts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

CTemplateDlg::CTemplateDlg(const QStringList &folders, QWidget *parent)
    : QDialog(parent), m_folders(folders), m_combo(new QComboBox(this))
{
    setWindowTitle(tr("New Gradebook using a Template"));
    m_combo->setEditable(true);
    // Typed text must not become an item, or names() and the lookup in chosenPath() would meet
    // entries that have no file name as data.
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_combo->setAccessibleName(tr("Template"));
    m_combo->lineEdit()->setAccessibleName(tr("Template file name"));

    // Each file name once, from the first folder that has it; the installed templates are
    // listed by their names in the program's language, and found by their file's name.
    QStringList files;
    QList<std::pair<QString, QString>> entries; // shown name, file name
    for (const QString &folder : folders) {
        // Name filters ignore case: class.ql2 is listed as well as CLASS.QL2.
        const QFileInfoList found = QDir(folder).entryInfoList(
            QStringList{QStringLiteral("*.QLB"), QStringLiteral("*.QL2")}, QDir::Files);
        for (const QFileInfo &file : found) {
            const QString name = file.fileName().trimmed();
            if (files.contains(name))
                continue;
            files.append(name);
            entries.append({NewGradebookTexts::templateName(
                                name, NewGradebookTexts::isInstalledTemplate(file.filePath())),
                            name});
        }
    }
    // The shown names are compared without case; entries that compare equal keep the order in
    // which the folders gave them.
    std::stable_sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    });
    for (const auto &[shown, file] : entries)
        m_combo->addItem(shown, file);

    QDialogButtonBox *buttons = okCancelHelpButtons(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_combo);
    layout->addWidget(buttons);
    setMinimumWidth(380);
}

QStringList CTemplateDlg::names() const
{
    QStringList names;
    for (int i = 0; i < m_combo->count(); ++i)
        names.append(m_combo->itemText(i));
    return names;
}

QString CTemplateDlg::chosenPath() const
{
    // A listed name stands for its file; anything else typed is a file name.
    const QString typed = m_combo->currentText().trimmed();
    // The whole text must match, with its case. Only then is the file name taken from the item's
    // data, since the shown name may differ from it.
    const int listed = m_combo->findText(typed, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    const QString name = listed >= 0 ? m_combo->itemData(listed).toString() : typed;
    for (const QString &folder : m_folders) {
        // QDir::filePath() returns an absolute path unchanged, so a full path typed into the box
        // works too.
        const QString path = QDir(folder).filePath(name);
        if (!name.isEmpty() && QFileInfo(path).isFile())
            return path;
    }
    return m_folders.isEmpty() ? name : QDir(m_folders.first()).filePath(name);
}

QStringList CTemplateDlg::standardFolders()
{
    QStringList folders;
    // The user's own folder comes first, so a template of theirs hides an installed one with the
    // same file name.
    folders.append(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                   QStringLiteral("/quillane/templates"));
    const QString installed = InstallPaths::dataPath(QStringLiteral("templates"));
    // An empty path is left out because QDir reads it as the current directory, whose files would
    // then be listed as templates.
    if (!installed.isEmpty())
        folders.append(installed);
    return folders;
}
