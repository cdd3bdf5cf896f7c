#pragma once

#include <QWidget>

class CQuillaneDoc;
class QLabel;

// The gradebook editor: the pane of the "Gradebook" tab.
class CQuillaneView : public QWidget
{
    Q_OBJECT
public:
    explicit CQuillaneView(CQuillaneDoc *doc, QWidget *parent = nullptr);

    CQuillaneDoc *document() const { return m_doc; }
    // Offers to keep an edit of the selected student that is still in progress.
    void CommitPendingEdit();

private:
    void refresh();

    CQuillaneDoc *m_doc;
    QLabel *m_caption;
};
