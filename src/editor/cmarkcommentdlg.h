#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;

// The teacher's comment on one mark, or the reason for one absence: a few lines of text, at
// most maxNoteCharacters long. An empty text removes the comment.
class CMarkCommentDlg : public QDialog
{
    Q_OBJECT
public:
    CMarkCommentDlg(const QString &title, const QString &what, const QString &comment,
                    QWidget *parent = nullptr);

    QString comment() const;
    QPlainTextEdit *editor() const { return m_edit; }

private:
    void keepWithinLimit();

    QPlainTextEdit *m_edit;
    QLabel *m_count;
};
