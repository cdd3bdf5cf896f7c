#pragma once

#include "gradingscale.h"
#include "letterscale.h"

#include <QDate>
#include <QRect>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <optional>

// Every per-user setting of Quillane, with its section, key and default, in one INI file in
// the user's configuration folder (~/.config/Quillane/Quillane.ini).
class QuillaneSettings
{
public:
    // The user's own file, or another one (tests).
    QuillaneSettings();
    explicit QuillaneSettings(const QString &fileName);

    static QString defaultFileName();
    QString fileName() const { return m_settings.fileName(); }
    void sync() { m_settings.sync(); }
    // Nothing stored yet: the first start of a new profile.
    bool isFresh() const { return m_settings.allKeys().isEmpty(); }

    // "Check": the day of the last start-up that offered the update check; invalid never.
    // Older versions kept only a month number (1 to 12): it is read as the first of that
    // month within the twelve months up to `today`.
    QDate lastUpdateCheck(const QDate &today) const;
    void setLastUpdateCheck(const QDate &day);

    // "Frame": the main window's show state and its normal rectangle.
    struct FramePlacement {
        int status = 0; // Qt::WindowState flags
        QRect rect;
    };
    std::optional<FramePlacement> framePlacement() const;
    void setFramePlacement(const FramePlacement &placement);

    // "Tip": whether tips show at start-up, where the next is searched, and the tips file's
    // time stamp.
    bool showTipsAtStartup() const;
    void setShowTipsAtStartup(bool show);
    qint64 tipFilePosition() const;
    void setTipFilePosition(qint64 position);
    QString tipTimeStamp() const;
    void setTipTimeStamp(const QString &stamp);

    // "Save": auto-save interval in minutes, 0 for never; every 5 minutes until the teacher
    // chooses otherwise in Options.
    int autoSaveMinutes() const;
    void setAutoSaveMinutes(int minutes);
    static constexpr int defaultAutoSaveMinutes = 5;

    // "Scale": the thirteen letter thresholds.
    // "Import Columns": where each student field stands in an import file (columns from 1,
    // 0 for none: ID, parent names, e-mail, home and work phone, first and last name), and
    // whether its first line is a heading.
    struct ImportColumns {
        bool heading = true;
        int columns[7] = {1, 0, 0, 0, 0, 2, 3};
    };
    ImportColumns importColumns() const;
    void setImportColumns(const ImportColumns &columns);

    LetterScale letterScale() const;
    void setLetterScale(const LetterScale &scale);

    // "Grading Scales": the teacher's own grading scales, saved by name to reuse in other
    // gradebooks, in the order saved. Saving under a name already used replaces that scale.
    QStringList savedScaleNames() const;
    std::optional<GradingScale> savedScale(const QString &name) const;
    void saveScale(const QString &name, const GradingScale &scale);

    // "Display/Language": the language of the menus and dialogs, a code of
    // Translations::languages ("de"), or empty for the desktop's. It takes effect at the next
    // start (Renovane reads it too).
    QString language() const;
    void setLanguage(const QString &code);

    // The four most recently used gradebooks, newest first.
    QStringList recentFiles() const;
    void addRecentFile(const QString &path);
    void removeRecentFile(const QString &path);
    static constexpr int recentFileCount = 4;

    // "E-Mail": where the reports go, and the mail server they go out through. The server's
    // password is never kept here (the desktop's keyring keeps it).
    struct EmailSettings {
        int sendMode = 0; // 0: each student's parent address; 1: `address`
        QString address;
        bool carbonCopy = false;
        QString carbonAddress;
        QString subject = QStringLiteral("Grades");
        bool rawData = false; // kept, not used
        QString server;
        int port = 587;
        int security = 0; // 0 STARTTLS, 1 TLS, 2 none (a server on this computer only)
        QString user;
        QString from;
        QString caFile; // certificates to trust besides the system's (an administrator's choice)
        // How long the mail server may keep silent before a report counts as not sent (an
        // administrator's choice, in seconds, 1 to 300).
        int timeoutSeconds = 30;
    };
    EmailSettings emailSettings() const;
    void setEmailSettings(const EmailSettings &email);

    // "Graph": whether graphs show a legend of their colours.
    // The export format chosen last (the Export dialog's order), 0 at first.
    int exportFormat() const;
    void setExportFormat(int format);
    bool graphLegend() const;
    void setGraphLegend(bool shown);

    // "Links": the addresses behind the About and Internet dialogs.
    QString authorName() const;
    QString authorEmail() const;
    QString homePage() const;
    QString updatePage() const;

private:
    QVariant value(const char *section, const char *key, const QVariant &fallback) const;
    void setValue(const char *section, const char *key, const QVariant &value);
    void setRecentFiles(const QStringList &files);

    mutable QSettings m_settings;
    // The scale is asked for with every grid text: kept here, and renewed when it is set.
    mutable std::optional<LetterScale> m_scale;
};
