#pragma once

#include "graphpainter.h"

#include <QWidget>

class CQuillaneDoc;
class QuillaneSettings;

// The graph of the chosen students and items: the pane of the "Graph" tab. The first time it
// is built after the level changed, it offers Graph Setup.
class CChartView : public QWidget
{
    Q_OBJECT
public:
    CChartView(CQuillaneDoc *doc, QuillaneSettings &settings, QWidget *parent = nullptr);

    // Takes the document's type and choice again and redraws.
    void OnUpdate();
    // What is drawn now: the values, names, type and legend.
    const GraphInput &input() const { return m_input; }
    // Draws the graph into `area` of any paint device (the window, a printed page, a picture).
    bool render(QPainter &painter, const QRect &area) const;
    // The graph of the document's choice, without asking anything.
    static GraphInput graphOf(const CQuillaneDoc &doc, const QuillaneSettings &settings);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CQuillaneDoc *m_doc;
    QuillaneSettings &m_settings;
    GraphInput m_input;
};
