#pragma once

#include <QLabel>

// A link in a dialog: blue and underlined, purple once visited; a click opens its target with
// the desktop's program for it.
class CHyperLink : public QLabel
{
    Q_OBJECT
public:
    CHyperLink(const QString &text, const QString &target, QWidget *parent = nullptr);

    QString target() const { return m_target; }
    bool visited() const { return m_visited; }
    // Opens the target, as a click or Enter and Space on the focused link do.
    void activate();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateLook();

    QString m_target;
    bool m_visited = false;
};
