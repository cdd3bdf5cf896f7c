#pragma once

#include <QWidget>

class CChartView;
class CQuillaneDoc;
class CQuillaneView;
class QTabBar;
class QVBoxLayout;
class QuillaneSettings;

// The window of one open gradebook inside the main window. It owns the gradebook's document
// and shows one of two panes, the editor or the graph, with their tabs along the bottom edge.
// Changing tabs destroys the pane's view and builds the other afresh from the document.
class CChildFrame : public QWidget
{
    Q_OBJECT
public:
    enum Tab { GradebookTab = 0, GraphTab = 1 };

    explicit CChildFrame(QuillaneSettings &settings, QWidget *parent = nullptr);

    CQuillaneDoc *document() const { return m_doc; }
    // The pane shown: exactly one of these is not null.
    CQuillaneView *editorView() const { return m_editor; }
    CChartView *chartView() const { return m_chart; }
    QTabBar *tabBar() const { return m_tabs; }
    int activeTab() const { return m_chart ? GraphTab : GradebookTab; }

    void ShowTab(int index);
    // "Graph Mode": settles a pending edit, then shows the graph; again, the gradebook.
    void toggleGraphMode();
    bool graphMode() const { return m_graphMode; }

    // Asks to save a modified gradebook; false when the teacher cancels.
    bool canClose();

signals:
    void viewChanged();
    // The editor's percent or sort mode changed.
    void commandStateChanged();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void refreshTitle();

    QuillaneSettings &m_settings;
    CQuillaneDoc *m_doc;
    QVBoxLayout *m_paneLayout;
    QTabBar *m_tabs;
    CQuillaneView *m_editor = nullptr;
    CChartView *m_chart = nullptr;
    bool m_graphMode = false;
};
