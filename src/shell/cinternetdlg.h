#pragma once

#include <QDialog>

class CHyperLink;
class CRegionButton;
class QuillaneSettings;

// "Internet": the home page, the update page and the makers' address, as links.
class CInternetDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CInternetDlg(const QuillaneSettings &settings, QWidget *parent = nullptr);

    QList<CHyperLink *> links() const { return m_links; }
    CRegionButton *doneButton() const { return m_done; }

private:
    QList<CHyperLink *> m_links;
    CRegionButton *m_done;
};
