#pragma once

#include <QMdiArea>

// The area behind the gradebook windows: teal, with "Quillane by Velmora" embossed at its
// bottom right, and a panel in its middle while it is empty (the start page).
class CMDIBackground : public QMdiArea
{
    Q_OBJECT
public:
    explicit CMDIBackground(QWidget *parent = nullptr);

    static QString caption() { return QStringLiteral("Quillane by Velmora"); }
    // The panel shown in the middle of the area, over the background; it keeps its own
    // visibility.
    void setCentrePanel(QWidget *panel);
    // Places the panel again (after its contents changed).
    void placeCentrePanel();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_panel = nullptr;
};
