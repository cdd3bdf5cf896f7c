#pragma once

#include <QDialog>

class QuillaneSettings;

// "About Quillane": the version, the licence, the author's address and the home page.
class CAboutDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CAboutDlg(const QuillaneSettings &settings, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QuillaneSettings &m_settings;
};
