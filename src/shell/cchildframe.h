#pragma once

#include <QWidget>

class CQuillaneDoc;
class QLabel;

// The window of one open gradebook inside the main window. It owns the gradebook's
// document.
class CChildFrame : public QWidget
{
    Q_OBJECT
public:
    explicit CChildFrame(QWidget *parent = nullptr);

    CQuillaneDoc *document() const { return m_doc; }

    // Asks to save a modified gradebook; false when the teacher cancels.
    bool canClose();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void refresh();

    CQuillaneDoc *m_doc;
    QLabel *m_caption;
};
