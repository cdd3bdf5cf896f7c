#pragma once

#include "graphpainter.h"

#include <QAbstractScrollArea>

#include <vector>

class CQuillaneDoc;
class QuillaneSettings;

// The graph of the chosen students and items: the pane of the "Graph" tab. The first time it
// is built after the level changed, it offers Graph Setup. A plot that cannot show every
// student legibly in the window scrolls; names shortened for room show whole in a tool tip.
class CChartView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    CChartView(CQuillaneDoc *doc, QuillaneSettings &settings, QWidget *parent = nullptr);

    // Takes the document's type and choice again and redraws; offers Graph Setup first when
    // the level shown has no choice yet.
    void OnUpdate();
    // What is drawn now: the values, names, type and legend.
    const GraphInput &input() const { return m_input; }
    // The texts of the last drawing in the window, where they stand in the viewport.
    const std::vector<GraphText> &shownTexts() const { return m_texts; }
    // The tool tip at a point of the viewport: the whole of a shortened name, or every name
    // of the legend at its "and N more"; empty elsewhere.
    QString toolTipAt(QPoint point) const;
    // The graph of the document's choice, without asking anything.
    static GraphInput graphOf(const CQuillaneDoc &doc, const QuillaneSettings &settings);
    // The values drawn, as a table in a dialog (Enter or Space on the graph).
    void showValues();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Sets the scroll bars to the part of the plot the window cannot show.
    void updateScrollBars();
    // A new type or choice in the view state: drawn at once, without asking anything.
    void followChoice();
    // Draws the graph of the document's choice.
    void showChoice();

    CQuillaneDoc *m_doc;
    QuillaneSettings &m_settings;
    GraphInput m_input;
    std::vector<GraphText> m_texts;
    bool m_askingSetUp = false; // Graph Setup is open from OnUpdate
};
