#pragma once

#include <QDialog>
#include <QFile>

class CRegionButton;
class QCheckBox;
class QLabel;
class QuillaneSettings;

// The tip of the day, one line of the tips file at a time, continuing where the last one
// stopped. A tips file replaced by another starts again at its first tip.
class CTipDlg : public QDialog
{
    Q_OBJECT
public:
    CTipDlg(QuillaneSettings &settings, const QString &tipsPath, QWidget *parent = nullptr);

    // False when the tips file is missing or holds no tip: the dialog is then not shown.
    bool hasTips() const { return !m_tip.isEmpty(); }
    QString tip() const { return m_tip; }
    void nextTip();
    QCheckBox *startupBox() const { return m_startup; }

    // "Tips.tip" with the program's data.
    static QString tipsFilePath();
    static QString troubleReading();

public slots:
    void done(int result) override;
    CRegionButton *okButton() const { return m_ok; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QuillaneSettings &m_settings;
    QFile m_file;
    QString m_tip;
    QLabel *m_text;
    QCheckBox *m_startup;
    CRegionButton *m_ok = nullptr;
};
