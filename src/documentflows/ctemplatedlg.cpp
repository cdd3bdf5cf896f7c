#include "ctemplatedlg.h"

#include "dialogbuttons.h"
#include "installpaths.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>
#include <QVBoxLayout>

CTemplateDlg::CTemplateDlg(const QStringList &folders, QWidget *parent)
    : QDialog(parent), m_folders(folders), m_combo(new QComboBox(this))
{
    setWindowTitle(tr("New Gradebook using a Template"));
    m_combo->setEditable(true);
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_combo->setAccessibleName(tr("Template"));
    m_combo->lineEdit()->setAccessibleName(tr("Template file name"));

    QStringList names;
    for (const QString &folder : folders) {
        // Name filters ignore case: class.ql2 is listed as well as CLASS.QL2.
        const QFileInfoList files = QDir(folder).entryInfoList(
            QStringList{QStringLiteral("*.QLB"), QStringLiteral("*.QL2")}, QDir::Files);
        for (const QFileInfo &file : files)
            if (!names.contains(file.fileName().trimmed()))
                names.append(file.fileName().trimmed());
    }
    names.sort(Qt::CaseInsensitive);
    m_combo->addItems(names);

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
    const QString name = m_combo->currentText().trimmed();
    for (const QString &folder : m_folders) {
        const QString path = QDir(folder).filePath(name);
        if (!name.isEmpty() && QFileInfo(path).isFile())
            return path;
    }
    return m_folders.isEmpty() ? name : QDir(m_folders.first()).filePath(name);
}

QStringList CTemplateDlg::standardFolders()
{
    QStringList folders;
    folders.append(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                   QStringLiteral("/quillane/templates"));
    const QString installed = InstallPaths::dataPath(QStringLiteral("templates"));
    if (!installed.isEmpty())
        folders.append(installed);
    return folders;
}
