#pragma once

#include <QPushButton>

// A picture button with a caption beside it, used like a radio button: it shows pressed while
// chosen, and its caption turns yellow while the pointer is over it.
class CHoverBitmapButton : public QPushButton
{
    Q_OBJECT
public:
    CHoverBitmapButton(const QIcon &icon, const QString &text, QWidget *parent = nullptr);

    bool hovered() const { return m_hovered; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_hovered = false;
};
