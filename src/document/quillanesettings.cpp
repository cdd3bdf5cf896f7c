/*
 * Turns typed settings into section/key pairs of one INI file and back, through a single QSettings
 * object. Range checks sit in the getters, because the file can be edited by hand, and a missing
 * key falls back to a default given where it is read. The letter scale is held in m_scale after
 * its first use; the other settings are looked up in m_settings at each call. The saved grading
 * scales form one QSettings array, which is read and rewritten as a whole.
 */
#include "quillanesettings.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{
// QSettings takes the part before the slash as the INI section: "Save" and "Time" give
// "Save/Time", the line Time= under [Save].
QString keyOf(const char *section, const char *key)
{
    return QString::fromLatin1(section) + QLatin1Char('/') + QString::fromLatin1(key);
}
} // namespace

QuillaneSettings::QuillaneSettings() : QuillaneSettings(defaultFileName()) {}

QuillaneSettings::QuillaneSettings(const QString &fileName)
    : m_settings(fileName, QSettings::IniFormat)
{
}

QString QuillaneSettings::defaultFileName()
{
    // The generic location carries no program name, so the program's own folder is added here.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Quillane/Quillane.ini");
}

QVariant QuillaneSettings::value(const char *section, const char *key,
                                 const QVariant &fallback) const
{
    return m_settings.value(keyOf(section, key), fallback);
}

void QuillaneSettings::setValue(const char *section, const char *key, const QVariant &value)
{
    m_settings.setValue(keyOf(section, key), value);
}

// Tries the full ISO date first and a bare month number second. An empty, unreadable or
// out-of-range entry gives an invalid date, which stands for never.
QDate QuillaneSettings::lastUpdateCheck(const QDate &today) const
{
    const QString stored = value("Check", "LastDate", QString()).toString();
    const QDate day = QDate::fromString(stored, Qt::ISODate);
    if (day.isValid())
        return day;
    bool isNumber = false;
    const int month = stored.toInt(&isNumber);
    if (!isNumber || month < 1 || month > 12)
        return {};
    // A month later than the present one must lie in last year: with today in March 2024, a stored
    // 11 becomes 1 November 2023, while a stored 3 becomes 1 March 2024.
    return QDate(month <= today.month() ? today.year() : today.year() - 1, month, 1);
}

void QuillaneSettings::setLastUpdateCheck(const QDate &day)
{
    // An invalid date is written as an empty text, which lastUpdateCheck() reads back as never.
    setValue("Check", "LastDate", day.toString(Qt::ISODate));
}

// Gives a placement only when the five numbers are all there and form a real rectangle, so the
// caller never gets a half-read one.
std::optional<QuillaneSettings::FramePlacement> QuillaneSettings::framePlacement() const
{
    const char *keys[] = {"Status", "Left", "Top", "Right", "Bottom"};
    int values[5];
    for (int i = 0; i < 5; ++i) {
        // No default is given, so a missing key makes toInt() fail just as a text that is no
        // number does.
        QVariant v = value("Frame", keys[i], QVariant());
        bool ok = false;
        values[i] = v.toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    FramePlacement placement;
    placement.status = values[0];
    // The file holds the edges just past the rectangle, while QRect's right() and bottom() are the
    // last pixels inside it. A window at left 100 and 800 wide has right() 899, is stored as Right
    // 900 and is read back as 899. The 1 taken off here and the 1 added in setFramePlacement()
    // have to stay a pair, or the window would change size at each start.
    placement.rect = QRect(QPoint(values[1], values[2]), QPoint(values[3] - 1, values[4] - 1));
    // Right no greater than Left, or Bottom no greater than Top, ends here.
    if (!placement.rect.isValid())
        return std::nullopt;
    return placement;
}

void QuillaneSettings::setFramePlacement(const FramePlacement &placement)
{
    setValue("Frame", "Status", placement.status);
    setValue("Frame", "Left", placement.rect.left());
    setValue("Frame", "Top", placement.rect.top());
    setValue("Frame", "Right", placement.rect.right() + 1);
    setValue("Frame", "Bottom", placement.rect.bottom() + 1);
}

bool QuillaneSettings::showTipsAtStartup() const
{
    // The stored number is reversed: 0, or no entry at all, shows the tips, and any other number
    // hides them.
    return value("Tip", "StartUp", 0).toInt() == 0;
}

void QuillaneSettings::setShowTipsAtStartup(bool show)
{
    setValue("Tip", "StartUp", show ? 0 : 1);
}

qint64 QuillaneSettings::tipFilePosition() const
{
    return value("Tip", "FilePos", 0).toLongLong();
}

void QuillaneSettings::setTipFilePosition(qint64 position)
{
    setValue("Tip", "FilePos", position);
}

QString QuillaneSettings::tipTimeStamp() const
{
    return value("Tip", "TimeStamp", QString()).toString();
}

void QuillaneSettings::setTipTimeStamp(const QString &stamp)
{
    setValue("Tip", "TimeStamp", stamp);
}

int QuillaneSettings::autoSaveMinutes() const
{
    // Tells a missing or unreadable entry, which gets the default, from a stored 0, which means
    // never.
    bool ok = false;
    const int minutes = value("Save", "Time", QVariant()).toInt(&ok);
    if (!ok)
        return defaultAutoSaveMinutes;
    // A hand-edited value out of the dialog's range must not overflow the timer.
    return std::clamp(minutes, 0, 120);
}

void QuillaneSettings::setAutoSaveMinutes(int minutes)
{
    // Stored as given; autoSaveMinutes() applies the range when reading, so 500 comes back as 120.
    setValue("Save", "Time", minutes);
}

// Reads the thresholds once and answers from m_scale afterwards. A change made to the file by
// other means is therefore not seen by this object until setLetterScale() renews the copy.
LetterScale QuillaneSettings::letterScale() const
{
    if (m_scale)
        return *m_scale;
    LetterScale scale;
    for (int i = 0; i < LetterScale::size; ++i)
        scale[i] = value("Scale", LetterScale::keys[static_cast<size_t>(i)],
                         LetterScale::defaults[static_cast<size_t>(i)])
                       .toInt();
    m_scale = scale;
    return scale;
}

void QuillaneSettings::setLetterScale(const LetterScale &scale)
{
    // The copy has to change together with the file, or letterScale() would go on giving the old
    // thresholds.
    m_scale = scale;
    for (int i = 0; i < LetterScale::size; ++i)
        setValue("Scale", LetterScale::keys[static_cast<size_t>(i)],
                 scale.thresholds()[static_cast<size_t>(i)]);
}

namespace
{

struct SavedScale {
    QString name;
    GradingScale scale;
};

// Reads the whole array in stored order, leaving out entries that cannot be used. The settings are
// taken as non-const because beginReadArray() and setArrayIndex() move QSettings' current group;
// this is also why the const getters need m_settings to be mutable.
std::vector<SavedScale> readSavedScales(QSettings &settings)
{
    std::vector<SavedScale> scales;
    const int count = settings.beginReadArray(QStringLiteral("Grading Scales"));
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        SavedScale saved;
        saved.name = settings.value(QStringLiteral("Name")).toString();
        GradingScale &scale = saved.scale;
        const int kind = settings.value(QStringLiteral("Kind"), 0).toInt();
        // Checked before the cast, so that no number outside the three kinds becomes a Kind.
        if (kind < 0 || kind > 2)
            continue;
        scale.kind = static_cast<GradingScale::Kind>(kind);
        const QStringList grades = settings.value(QStringLiteral("Grades")).toStringList();
        const QStringList bounds = settings.value(QStringLiteral("Bounds")).toStringList();
        // Grades and bounds are two parallel lists; if one is longer, its surplus has no partner
        // and is dropped.
        for (qsizetype g = 0; g < grades.size() && g < bounds.size(); ++g)
            scale.bands.push_back({grades[g].toStdString(), bounds[g].toFloat()});
        scale.best = settings.value(QStringLiteral("Best"), 20).toFloat();
        scale.worst = settings.value(QStringLiteral("Worst"), 0).toFloat();
        scale.decimals = settings.value(QStringLiteral("Decimals"), 1).toInt();
        scale.showTop = settings.value(QStringLiteral("ShowTop"), false).toBool();
        // A hand-edited entry that no longer makes a sound scale is left out.
        if (!saved.name.isEmpty() && scale.check())
            scales.push_back(saved);
    }
    // Has to be reached after the loop on every path, hence continue and no return above: until
    // the array is closed, other keys would be looked up inside it.
    settings.endArray();
    return scales;
}

} // namespace

QStringList QuillaneSettings::savedScaleNames() const
{
    QStringList names;
    for (const SavedScale &saved : readSavedScales(m_settings))
        names.append(saved.name);
    return names;
}

std::optional<GradingScale> QuillaneSettings::savedScale(const QString &name) const
{
    // A saved entry holds no letter thresholds, so the user's present ones are handed over with
    // it.
    for (const SavedScale &saved : readSavedScales(m_settings))
        if (saved.name == name)
            return saved.scale.withLetters(letterScale());
    return std::nullopt;
}

// Reads the saved scales, replaces or appends one, and writes the list anew. A replaced scale
// keeps its place in the order. Entries that readSavedScales() leaves out are not written back.
void QuillaneSettings::saveScale(const QString &name, const GradingScale &scale)
{
    std::vector<SavedScale> scales = readSavedScales(m_settings);
    auto same = std::find_if(scales.begin(), scales.end(),
                             [&name](const SavedScale &saved) { return saved.name == name; });
    if (same != scales.end())
        same->scale = scale;
    else
        scales.push_back({name, scale});
    // Clears the old array first, so that no keys of earlier entries stay behind the new ones.
    m_settings.remove(QStringLiteral("Grading Scales"));
    m_settings.beginWriteArray(QStringLiteral("Grading Scales"), static_cast<int>(scales.size()));
    for (size_t i = 0; i < scales.size(); ++i) {
        m_settings.setArrayIndex(static_cast<int>(i));
        const GradingScale &saved = scales[i].scale;
        m_settings.setValue(QStringLiteral("Name"), scales[i].name);
        m_settings.setValue(QStringLiteral("Kind"), static_cast<int>(saved.kind));
        QStringList grades;
        QStringList bounds;
        for (const GradingScale::Band &band : saved.bands) {
            grades.append(QString::fromStdString(band.name));
            // Written with a decimal point whatever the locale, as toFloat() expects on reading.
            // Six significant digits are what a float holds reliably: 89.5 is stored as "89.5".
            bounds.append(QString::number(static_cast<double>(band.lower), 'g', 6));
        }
        m_settings.setValue(QStringLiteral("Grades"), grades);
        m_settings.setValue(QStringLiteral("Bounds"), bounds);
        m_settings.setValue(QStringLiteral("Best"), static_cast<double>(saved.best));
        m_settings.setValue(QStringLiteral("Worst"), static_cast<double>(saved.worst));
        m_settings.setValue(QStringLiteral("Decimals"), saved.decimals);
        m_settings.setValue(QStringLiteral("ShowTop"), saved.showTop);
    }
    m_settings.endArray();
}

QStringList QuillaneSettings::recentFiles() const
{
    QStringList files;
    for (int i = 1; i <= recentFileCount; ++i) {
        const QString file =
            value("Recent File List", QStringLiteral("File%1").arg(i).toLatin1().constData(),
                  QString())
                .toString();
        // Unused places hold an empty text and are skipped, so the list can be shorter than
        // recentFileCount.
        if (!file.isEmpty())
            files.append(file);
    }
    return files;
}

// Writes each of the places File1 to File4, blanking those past the end of the list; otherwise a
// removed file would come back from its old key.
void QuillaneSettings::setRecentFiles(const QStringList &files)
{
    for (int i = 1; i <= recentFileCount; ++i)
        setValue("Recent File List", QStringLiteral("File%1").arg(i).toLatin1().constData(),
                 i <= files.size() ? files[i - 1] : QString());
}

// Opening C when the list is A, B, C, D gives C, A, B, D: the old entry goes before the new one is
// put in front. A new file E gives E, A, B, C, as mid() cuts off the fifth.
void QuillaneSettings::addRecentFile(const QString &path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    QStringList files = recentFiles();
    files.removeAll(file);
    files.prepend(file);
    setRecentFiles(files.mid(0, recentFileCount));
}

void QuillaneSettings::removeRecentFile(const QString &path)
{
    QStringList files = recentFiles();
    // Made absolute as in addRecentFile(), or a relative path would not match its stored form.
    files.removeAll(QFileInfo(path).absoluteFilePath());
    setRecentFiles(files);
}

QString QuillaneSettings::authorName() const
{
    // Unless the settings name someone, in the window's language.
    return value("Links", "Author",
                 QCoreApplication::translate("QuillaneSettings", "The Quillane developers"))
        .toString();
}

QString QuillaneSettings::authorEmail() const
{
    return value("Links", "AuthorEmail", QStringLiteral("quillane@example.org")).toString();
}

QString QuillaneSettings::homePage() const
{
    return value("Links", "HomePage", QStringLiteral("https://quillane.example.org/")).toString();
}

QString QuillaneSettings::updatePage() const
{
    return value("Links", "UpdatePage", QStringLiteral("https://quillane.example.org/update/"))
        .toString();
}

QString QuillaneSettings::language() const
{
    return value("Display", "Language", QString()).toString();
}

void QuillaneSettings::setLanguage(const QString &code)
{
    setValue("Display", "Language", code);
}

int QuillaneSettings::exportFormat() const
{
    return value("Export", "Format", 0).toInt();
}

void QuillaneSettings::setExportFormat(int format)
{
    setValue("Export", "Format", format);
}

bool QuillaneSettings::graphLegend() const
{
    return value("Graph", "Legend", 1).toInt() != 0;
}

void QuillaneSettings::setGraphLegend(bool shown)
{
    setValue("Graph", "Legend", shown ? 1 : 0);
}

QuillaneSettings::EmailSettings QuillaneSettings::emailSettings() const
{
    // The fresh object supplies the defaults, so most of them are stated once, in the struct.
    EmailSettings e;
    // Any number other than 1 counts as 0, each student's parent address.
    e.sendMode = value("E-Mail", "Send Mode", e.sendMode).toInt() == 1 ? 1 : 0;
    e.address = value("E-Mail", "Address", e.address).toString();
    e.carbonCopy = value("E-Mail", "Carbon Copy", 0).toInt() != 0;
    e.carbonAddress = value("E-Mail", "CarbonAddress", e.carbonAddress).toString();
    e.subject = value("E-Mail", "Subject", e.subject).toString();
    e.rawData = value("E-Mail", "Raw Data", 0).toInt() != 0;
    e.server = value("E-Mail", "Server", e.server).toString();
    e.port = std::clamp(value("E-Mail", "Port", e.port).toInt(), 1, 65535);
    e.security = std::clamp(value("E-Mail", "Security", e.security).toInt(), 0, 2);
    e.user = value("E-Mail", "User", e.user).toString();
    e.from = value("E-Mail", "From", e.from).toString();
    e.caFile = value("E-Mail", "CA File", e.caFile).toString();
    e.timeoutSeconds = std::clamp(value("E-Mail", "Timeout", e.timeoutSeconds).toInt(), 1, 300);
    return e;
}

void QuillaneSettings::setEmailSettings(const EmailSettings &e)
{
    setValue("E-Mail", "Send Mode", e.sendMode);
    setValue("E-Mail", "Address", e.address);
    setValue("E-Mail", "Carbon Copy", e.carbonCopy ? 1 : 0);
    setValue("E-Mail", "CarbonAddress", e.carbonAddress);
    setValue("E-Mail", "Subject", e.subject);
    setValue("E-Mail", "Raw Data", e.rawData ? 1 : 0);
    setValue("E-Mail", "Server", e.server);
    setValue("E-Mail", "Port", e.port);
    setValue("E-Mail", "Security", e.security);
    setValue("E-Mail", "User", e.user);
    setValue("E-Mail", "From", e.from);
    // Written only when there is something to say or the key is already there. A plain profile
    // thus gets no such line, while clearing a stored name still overwrites it.
    if (!e.caFile.isEmpty() || m_settings.contains(keyOf("E-Mail", "CA File")))
        setValue("E-Mail", "CA File", e.caFile);
    // The same for the timeout: 30 with no key writes nothing, but 30 after a stored 60 replaces
    // it.
    if (e.timeoutSeconds != EmailSettings().timeoutSeconds ||
        m_settings.contains(keyOf("E-Mail", "Timeout")))
        setValue("E-Mail", "Timeout", e.timeoutSeconds);
}

namespace
{
// The keys of the import columns, in the order of ImportColumns::columns.
const char *const importKeys[] = {"StudentID", "ParentName",   "Email",      "PhoneHome",
                                  "PhoneWork", "StudentFirst", "StudentLast"};
} // namespace

QuillaneSettings::ImportColumns QuillaneSettings::importColumns() const
{
    ImportColumns result;
    // The heading flag is kept under the key "Comment".
    result.heading = value("Import Columns", "Comment", 1).toInt() != 0;
    for (int i = 0; i < 7; ++i)
        result.columns[i] =
            std::max(0, value("Import Columns", importKeys[i], result.columns[i]).toInt());
    return result;
}

void QuillaneSettings::setImportColumns(const ImportColumns &columns)
{
    setValue("Import Columns", "Comment", columns.heading ? 1 : 0);
    // The 7 here and in importColumns() has to match both importKeys and ImportColumns::columns.
    for (int i = 0; i < 7; ++i)
        setValue("Import Columns", importKeys[i], columns.columns[i]);
}
