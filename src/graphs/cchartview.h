#pragma once

#include <QWidget>

class CQuillaneDoc;

// The graph of the chosen students and items: the pane of the "Graph" tab.
class CChartView : public QWidget
{
    Q_OBJECT
public:
    explicit CChartView(CQuillaneDoc *doc, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CQuillaneDoc *m_doc;
};
