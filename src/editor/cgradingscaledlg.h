#pragma once

#include "gradingscale.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QuillaneSettings;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;

// View > Grading Scale...: the gradebook's scale, chosen from the presets or by kind, its
// grades' names and lower bounds edited in a table (or the points' range), with a preview of
// five sample averages. The letters' thresholds are edited on the letters page (the Edit ABCDF
// Scale dialog). With the settings, "Save as..." keeps the scale under a name in them, and the
// saved scales are listed after the presets.
class CGradingScaleDlg : public QDialog
{
    Q_OBJECT
public:
    CGradingScaleDlg(const GradingScale &scale, QWidget *parent = nullptr,
                     QuillaneSettings *settings = nullptr);
    // The scale as the dialog shows it.
    GradingScale scale() const;
    // The averages the preview shows.
    static const float sampleAverages[5];

    QComboBox *presets() const { return m_presets; }
    QComboBox *kinds() const { return m_kinds; }
    QTableWidget *table() const { return m_table; }
    QLabel *preview() const { return m_preview; }
    QPushButton *lettersButton() const { return m_letters; }
    QPushButton *saveAsButton() const { return m_saveAs; }
    // The name a saved scale is listed with in presets().
    static QString savedItemData(const QString &name);

public slots:
    void accept() override;

signals:
    // The letters page's button: the window edits the thresholds, then calls setLetters.
    void lettersRequested();

public:
    void setLetters(const LetterScale &letters);

private:
    QWidget *makeLettersPage();
    QWidget *makeBandsPage();
    QWidget *makePointsPage();
    void connectChoices();
    void show(const GradingScale &scale);
    void updatePreview();
    void saveAs();
    void listSaved();

    LetterScale m_lettersScale;
    QComboBox *m_presets;
    QComboBox *m_kinds;
    QStackedWidget *m_pages;
    QTableWidget *m_table;
    QDoubleSpinBox *m_best;
    QDoubleSpinBox *m_worst;
    QSpinBox *m_decimals;
    QCheckBox *m_showTop;
    QPushButton *m_letters;
    QLabel *m_preview;
    QPushButton *m_saveAs;
    QuillaneSettings *m_settings;
    bool m_showing = false;
};
