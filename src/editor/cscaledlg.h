/*
 * Declares the dialog that edits a letter scale: construct it with the present scale, run it, and
 * read scale() once accepted.
 */
#pragma once

#include "letterscale.h"

#include <QDialog>

class QLineEdit;

// The thirteen thresholds of the letter scale.
class CScaleDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CScaleDlg(const LetterScale &scale, QWidget *parent = nullptr);
    LetterScale scale() const;
    QLineEdit *edit(int index) const { return m_edits[index]; }

public slots:
    void accept() override;

private:
    QLineEdit *m_edits[LetterScale::size];
};
