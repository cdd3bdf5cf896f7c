#include "cquillanedoc.h"

#include "translations.h"

#include "displayorder.h"
#include "filestorage.h"
#include "gradebookformat.h"
#include "modelerrors.h"
#include "newgradebooktexts.h"
#include "passwordhash.h"
#include "userinteraction.h"

#include <QFileInfo>
#include <QScopedValueRollback>

#include <algorithm>

namespace
{
QString gradebookFilter()
{
    return CQuillaneDoc::tr("Gradebook (*.QL2)");
}

// Save As writes the current format, which a name ending in QLB would not be read back as:
// such a name gets the .QL2 extension instead, and so does a name with none.
QString currentFormatName(QString name)
{
    while (!name.isEmpty() && name.back().isSpace())
        name.chop(1);
    if (formatForPath(name.toStdString()) == FileFormat::Older) {
        if (name.endsWith(QStringLiteral(".qlb"), Qt::CaseInsensitive))
            name.chop(4);
        return name + QStringLiteral(".QL2");
    }
    if (QFileInfo(name).suffix().isEmpty())
        return name + QStringLiteral(".QL2");
    return name;
}

// What came of reading a gradebook file's bytes: the gradebook, an error that says why not, or
// no password that opens it.
enum class Reading { Read, Failed, Denied };

// An encrypted gradebook: nothing of it is read until a password opens it.
Reading readSealed(const std::string &bytes, const CQuillaneDoc::Unlock &unlock,
                   Gradebook &gradebook, std::unique_ptr<GradebookKey> &key, std::string &error)
{
    SealedHeader header;
    if (!readSealedHeader(bytes, header, error))
        return Reading::Failed;
    std::string plain;
    const CQuillaneDoc::PasswordCheck accepts = [&](const std::string &password) {
        std::unique_ptr<GradebookKey> candidate = GradebookKey::derive(password, header);
        std::string refusal;
        if (!candidate || !openSealedGradebook(bytes, *candidate, plain, refusal))
            return false;
        key = std::move(candidate);
        return true;
    };
    if (!(unlock && unlock(accepts, true)))
        return Reading::Denied;
    if (!readGradebook(plain, FileFormat::Current, gradebook, error))
        return Reading::Failed;
    gradebook.password.clear(); // the key protects it, not a hash
    return Reading::Read;
}

// A gradebook that is not encrypted, in either format. One with a password is from before
// files were encrypted: the password is checked against its hash and becomes the key of the
// encrypted file from the next save on.
Reading readPlain(const std::string &bytes, FileFormat format, const QString &path,
                  const CQuillaneDoc::Unlock &unlock, Gradebook &gradebook,
                  std::unique_ptr<GradebookKey> &key, std::string &error)
{
    UserInteraction &ui = UserInteraction::current();
    if (!readGradebook(bytes, format, gradebook, error))
        return Reading::Failed;
    // Told once the whole file has been read: a damaged file gets only the damage message.
    if (format == FileFormat::Older)
        ui.tell(CQuillaneDoc::olderFormatMessage());
    if (gradebook.password.empty())
        return Reading::Read;
    const std::string stored = gradebook.password;
    const CQuillaneDoc::PasswordCheck accepts = [&](const std::string &password) {
        if (!verifyPassword(stored, password))
            return false;
        key = GradebookKey::create(password);
        return key != nullptr;
    };
    if (!(unlock && unlock(accepts, false)))
        return Reading::Denied;
    gradebook.password.clear();
    ui.tell(CQuillaneDoc::tr("The password of \"%1\" has so far only kept Quillane from opening "
                             "it: the file itself is not encrypted. From your next save on, it "
                             "is saved encrypted with the password.")
                .arg(QFileInfo(path).fileName()));
    return Reading::Read;
}
} // namespace

CQuillaneDoc::CQuillaneDoc(QObject *parent) : QObject(parent)
{
    // The file keeps the sort mode, so choosing another one is a change to save.
    connect(&m_viewState, &ViewState::sortModeChanged, this, &CQuillaneDoc::updateModified);
    // Every student's m_nIndex is its row in the display order, which the view state keeps.
    connect(&m_viewState, &ViewState::orderChanged, this, [this] {
        const auto &order = m_viewState.order();
        if (m_pClass && std::all_of(order.begin(), order.end(), [this](unsigned student) {
                return student < m_pClass->m_arrStudents.size();
            }))
            applyDisplayOrder(*m_pClass, order);
    });
}

CQuillaneDoc::~CQuillaneDoc() = default;

QString CQuillaneDoc::olderFormatMessage()
{
    return tr("You are using an older file format. Your file will be updated on your "
              "next save.\nPlease note: The new file format is not compatible with "
              "older versions of Quillane.");
}

namespace
{
// A new gradebook from the wizard or an installed template starts with the scale of the
// program's language where it has one (German grades 1 to 6, marks out of 20, the Spanish
// named grades); a teacher's own template keeps its own.
void proposeLanguageScale(CClass &cls)
{
    const QString language = Translations::current();
    const char *preset = language == QLatin1String("de")   ? "de-1-6"
                         : language == QLatin1String("fr") ? "fr-20"
                         : language == QLatin1String("es") ? "es-10"
                                                           : nullptr;
    if (preset && cls.m_scale.isLetters())
        cls.m_scale = *GradingScale::preset(preset);
}
} // namespace

void CQuillaneDoc::newBlank()
{
    Gradebook gradebook = makeBlankGradebook();
    NewGradebookTexts::translateRecords(gradebook.cls);
    adopt(std::move(gradebook), QString());
}

void CQuillaneDoc::newFromWizard(const WizardAnswers &answers)
{
    Gradebook gradebook = makeWizardGradebook(answers);
    proposeLanguageScale(gradebook.cls);
    adopt(std::move(gradebook), QString());
}

bool CQuillaneDoc::newFromTemplate(const QString &path, const Unlock &unlock)
{
    // A template gives a new, untitled gradebook: its first Save asks for a name.
    const QString untitled = m_title;
    if (!OnOpenDocument(path, unlock))
        return false;
    if (NewGradebookTexts::isInstalledTemplate(path)) {
        NewGradebookTexts::translateRecords(*m_pClass);
        proposeLanguageScale(*m_pClass);
        emit contentsReplaced();
    }
    m_path.clear();
    setTitle(untitled);
    return true;
}

bool CQuillaneDoc::OnOpenDocument(const QString &path, const Unlock &unlock)
{
    UserInteraction &ui = UserInteraction::current();
    const FileFormat format = formatForPath(path.toStdString());
    m_nFileFormat = static_cast<short>(format);

    DeleteContents();
    // A save of this file killed after it replaced the file gets its backup first.
    finishInterruptedSaves(path.toStdString());
    std::string bytes, error;
    Gradebook gradebook;
    std::unique_ptr<GradebookKey> key;
    Reading reading = Reading::Failed;
    if (readWholeFile(path.toStdString(), bytes, error)) {
        if (isSealedGradebook(bytes)) {
            m_nFileFormat = static_cast<short>(FileFormat::Current);
            reading = readSealed(bytes, unlock, gradebook, key, error);
        } else {
            reading = readPlain(bytes, format, path, unlock, gradebook, key, error);
        }
    }
    if (reading == Reading::Failed) {
        ui.tell(tr("Could not open \"%1\".\n%2.")
                    .arg(QFileInfo(path).fileName(), ModelErrors::translated(error)));
        return false;
    }
    if (reading == Reading::Denied) {
        ui.tell(tr("Access Denied"));
        return false;
    }
    const short version = gradebook.version;
    const bool repaired = gradebook.repaired;
    adopt(std::move(gradebook), path);
    m_key = std::move(key);
    m_nVersion = version;
    if (repaired) {
        // What was added is in memory only until the teacher saves.
        ui.tell(tr("\"%1\" was damaged: some students lacked marks or attendance entries of "
                   "the class. They were added as not entered. Save the gradebook to keep the "
                   "repair.")
                    .arg(QFileInfo(path).fileName()));
        SetModifiedFlag(true);
        m_history.setNeverClean(); // undoing never gets back to the damaged file
    }
    return true;
}

void CQuillaneDoc::adopt(Gradebook &&gradebook, const QString &path)
{
    DeleteContents();
    m_pClass = std::make_unique<CClass>(std::move(gradebook.cls));
    m_viewState.reset(gradebook.sortMode);
    m_savedSortMode = gradebook.sortMode;
    m_nVersion = Gradebook::currentVersion;
    m_nCurTerm = 0;
    m_nCurGroup = 0;
    // The overviews carry the names the editor shows, whatever the file called them.
    if (CTermDefinition *year = m_pClass->GetTermDefinition(0)) {
        year->m_strName = "Year Overview";
        if (!year->m_arrGroups.empty())
            year->m_arrGroups[0].m_strName = "Overview";
    }
    m_path = path;
    if (!path.isEmpty())
        setTitle(QFileInfo(path).fileName());
    m_history.clear(); // a new gradebook starts a new history
    SetModifiedFlag(false);
    emit historyChanged();
    emit contentsReplaced();
}

void CQuillaneDoc::DeleteContents()
{
    m_pClass.reset();
    m_viewState.reset(m_viewState.sortMode());
    m_key.reset(); // wiped
    m_keyChanged = false;
}

bool CQuillaneDoc::save()
{
    if (m_path.isEmpty() || !m_path.toUpper().endsWith(QStringLiteral("QL2")))
        return saveAs();
    emit settleRequested();
    return writeTo(m_path);
}

bool CQuillaneDoc::saveAs()
{
    emit settleRequested();
    QString chosen = UserInteraction::current().chooseSaveFile(tr("Save As"), gradebookFilter(),
                                                               m_title, QStringLiteral("QL2"));
    if (chosen.isEmpty())
        return false;
    chosen = currentFormatName(chosen);
    if (QFileInfo::exists(chosen) &&
        !UserInteraction::current().ask(
            tr("\"%1\" already exists.\nDo you want to replace it?").arg(chosen)))
        return false;
    if (!writeTo(chosen))
        return false; // keeps its old name: the new file was never written
    m_path = chosen;
    setTitle(QFileInfo(chosen).fileName());
    return true;
}

bool CQuillaneDoc::writeTo(const QString &path)
{
    if (!m_pClass)
        return false;
    std::string error;
    // With a password, the plain gradebook is encrypted with the key made when the password
    // was typed: no derivation per save.
    std::string bytes = writeGradebook(*m_pClass, {}, m_viewState.sortMode());
    if (m_key)
        bytes = sealGradebook(bytes, *m_key);
    if (!saveFileSafely(path.toStdString(), bytes, true, error)) {
        UserInteraction::current().tell(
            tr("Could not save \"%1\": %2.\nThe file on disk has not been changed.")
                .arg(path, ModelErrors::translated(error)));
        return false;
    }
    m_nVersion = Gradebook::currentVersion;
    m_history.setClean();
    m_savedSortMode = m_viewState.sortMode();
    m_keyChanged = false;
    SetModifiedFlag(false);
    emit saved(path);
    return true;
}

void CQuillaneDoc::setPassword(std::unique_ptr<GradebookKey> key)
{
    // Through the gate like every change, though the records stay as they are: it settles the
    // views first, is refused inside another change, and records no step.
    const bool taken = change(QStringLiteral("Change Password"), here(), [&](CClass &) {
        m_key = std::move(key);
        m_keyChanged = true;
    });
    if (taken)
        updateModified();
}

void CQuillaneDoc::SetModifiedFlag(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void CQuillaneDoc::updateModified()
{
    SetModifiedFlag(!m_history.isClean() || m_viewState.sortMode() != m_savedSortMode ||
                    m_keyChanged);
}

void CQuillaneDoc::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit titleChanged(title);
}

// The undo history ---------------------------------------------------------------------------

std::string CQuillaneDoc::encodeRecords() const
{
    // The sort mode is a view setting, not part of a step.
    return m_pClass ? writeGradebook(*m_pClass, {}, 0) : std::string();
}

StepPlace CQuillaneDoc::here(int student, int column) const
{
    return {m_nCurTerm, m_nCurGroup, student, column};
}

bool CQuillaneDoc::change(const QString &name, const StepPlace &place, const Edit &edit)
{
    if (m_changing) {
        qCritical("CQuillaneDoc::change: \"%s\" refused inside another change",
                  qUtf8Printable(name));
        return false;
    }
    if (!m_pClass)
        return false;
    emit settleRequested(); // the views' own steps come first
    if (!m_pClass)
        return false;
    m_stepBefore = encodeRecords();
    try {
        // Set while the edit runs, and cleared however it ends.
        const QScopedValueRollback changing(m_changing, true);
        edit(*m_pClass);
    } catch (...) {
        // What the edit did before it failed is a step like any other, so that the history
        // still leads back to the records as they were; the failure goes on to the caller.
        recordStep(name, place);
        emit changed(place);
        throw;
    }
    recordStep(name, place);
    emit changed(place);
    return true;
}

void CQuillaneDoc::recordStep(const QString &name, const StepPlace &place)
{
    const bool recorded =
        m_history.record(name.toStdString(), place, m_stepBefore, encodeRecords());
    // Emptied, not freed, until the next step replaces it. (A buffer kept for the encodings of
    // every step was tried: the C library hands each step the freed block again, with no page
    // faults, so it gained nothing.)
    m_stepBefore.clear();
    if (recorded) {
        SetModifiedFlag(true);
        emit historyChanged();
    }
}

void CQuillaneDoc::beginJoinedSteps()
{
    if (m_joinDepth++ == 0)
        m_joinMark = m_history.mark();
}

void CQuillaneDoc::endJoinedSteps()
{
    if (m_joinDepth == 0 || --m_joinDepth > 0)
        return;
    if (m_pClass && m_history.joinSince(m_joinMark, encodeRecords())) {
        updateModified();
        emit historyChanged();
    }
}

bool CQuillaneDoc::undo()
{
    return restore(true);
}

bool CQuillaneDoc::redo()
{
    return restore(false);
}

bool CQuillaneDoc::restore(bool undoing)
{
    if (!m_pClass || m_changing || !(undoing ? canUndo() : canRedo()))
        return false;
    const StepPlace place = undoing ? m_history.undoPlace() : m_history.redoPlace();
    const std::string current = encodeRecords();
    const auto patched = undoing ? m_history.undone(current) : m_history.redone(current);
    Gradebook restored;
    std::string error;
    // Decoded in full before anything is replaced: a failure leaves the gradebook as it was.
    if (!patched || !readGradebook(*patched, FileFormat::Current, restored, error)) {
        UserInteraction::current().tell(
            tr("The change could not be %1; the gradebook is as it was.")
                .arg(undoing ? tr("undone") : tr("redone")));
        return false;
    }
    undoing ? m_history.stepBack() : m_history.stepForward();
    m_pClass = std::make_unique<CClass>(std::move(restored.cls));
    m_nCurTerm = std::clamp(place.term, 0, std::max(0, m_pClass->GetTermCount() - 1));
    m_pClass->m_nCurrentTerm = m_nCurTerm;
    m_nCurGroup = std::clamp(place.group, 0, std::max(0, m_pClass->GetGroupCount() - 1));
    m_viewState.setGraphSetUp(false);
    updateModified();
    emit historyChanged();
    emit recordsRestored({m_nCurTerm, m_nCurGroup, place.student, place.column});
    return true;
}

void CQuillaneDoc::selectLevel(int term, int group)
{
    m_nCurTerm = term;
    m_nCurGroup = group;
    if (m_pClass)
        m_pClass->m_nCurrentTerm = term;
}

int CQuillaneDoc::studentAtDisplay(unsigned position) const
{
    return m_viewState.studentAt(position, m_pClass ? m_pClass->m_arrStudents.size() : 0);
}
