/*
 * Draws the gradebook's graph in a scrolling pane and keeps it in step with the document. The
 * document's signals lead to OnUpdate, which may first ask with Graph Setup, and the view state's
 * signal leads to followChoice, which asks nothing. From either, showChoice has graphOf turn the
 * stored choice into m_input. The painting, the scroll ranges, the spoken summary and the table of
 * values read m_input, so it has to be renewed before they are refreshed. Painting also collects
 * the drawn texts in m_texts, which the tool tips search.
 */
#include "cchartview.h"

#include "cgraphsetupdlg.h"
#include "cgraphvaluesdlg.h"
#include "cquillanedoc.h"
#include "focusframe.h"
#include "graphdescription.h"
#include "graphsource.h"
#include "printoutdata.h"
#include "quillanesettings.h"
#include "userinteraction.h"

#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QToolTip>

namespace
{

// A screen reader hears a picture named "Graph" with its summary, not an empty pane.
QAccessibleInterface *graphInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("CChartView") && object)
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    // Null lets Qt go on to its other factories, so other widgets keep their usual interfaces.
    return nullptr;
}

} // namespace

CChartView::CChartView(CQuillaneDoc *doc, QuillaneSettings &settings, QWidget *parent)
    : QAbstractScrollArea(parent), m_doc(doc), m_settings(settings)
{
    // The function-local static installs the factory once per process, however many views are
    // made; the comma gives the void call a value to store.
    static const bool graphsKnown = (QAccessible::installFactory(graphInterface), true);
    Q_UNUSED(graphsKnown);
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(true);
    QPalette p = viewport()->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    viewport()->setPalette(p);
    // A picture only: a screen reader hears what it shows, and Enter gives its values.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Graph"));
    setAccessibleDescription(GraphDescription::summary(m_input));
    connect(doc, &CQuillaneDoc::contentsReplaced, this, &CChartView::OnUpdate);
    connect(doc, &CQuillaneDoc::recordsRestored, this, &CChartView::OnUpdate);
    connect(&doc->viewState(), &ViewState::graphChanged, this, &CChartView::followChoice);
    // The first build may ask with Graph Setup: once the pane is in place.
    QMetaObject::invokeMethod(this, &CChartView::OnUpdate, Qt::QueuedConnection);
}

GraphInput CChartView::graphOf(const CQuillaneDoc &doc, const QuillaneSettings &settings)
{
    const CClass *cls = doc.classRecord();
    if (!cls) {
        GraphInput input;
        input.type = doc.viewState().graphType();
        input.legend = settings.graphLegend();
        return input;
    }
    PrintoutData data;
    data.cls = cls;
    data.term = doc.currentTerm();
    data.group = doc.currentGroup();
    // Stored students are positions in the display order. With 20 students, position 4 goes
    // through studentAtDisplay to a class position, while a leftover 25 is dropped before the
    // lookup.
    const int count = cls->GetStudentCount();
    for (unsigned position : doc.viewState().graphStudents())
        if (static_cast<int>(position) < count)
            data.students.push_back(doc.studentAtDisplay(position));
    // Only items the level has: a choice made at another level names nothing here.
    const auto names = PrintItemNames(*cls, data.term, data.group, false);
    // Items count from 1, so with 5 names the values 1 to 5 pass and 0 or 6 is skipped.
    for (unsigned value : doc.viewState().graphItems())
        if (value >= 1 && value <= names.size())
            data.items.push_back(value);
    return graphInputOf(data, doc.viewState().graphType(), settings.graphLegend());
}

void CChartView::OnUpdate()
{
    // Emptied first, so that a repaint behind the open dialog, or after a Cancel, does not show
    // the previous graph.
    m_input = GraphInput();
    if (!m_doc->viewState().graphSetUp()) {
        // What the dialog chooses is drawn once it has closed.
        const QScopedValueRollback asking(m_askingSetUp, true);
        // Set before the dialog runs and kept after a Cancel: while it stays set, later updates
        // draw without asking again.
        m_doc->viewState().setGraphSetUp(true);
        CGraphSetupDlg dialog(*m_doc, this);
        if (UserInteraction::current().runDialog(dialog) != QDialog::Accepted) {
            updateScrollBars();
            viewport()->update();
            return;
        }
    }
    showChoice();
}

void CChartView::followChoice()
{
    // A level without a choice asks for one when the chart is next built or restored.
    if (!m_askingSetUp && m_doc->viewState().graphSetUp())
        showChoice();
}

void CChartView::showChoice()
{
    m_input = graphOf(*m_doc, m_settings);
    setAccessibleDescription(GraphDescription::summary(m_input));
    updateScrollBars();
    viewport()->update();
}

void CChartView::updateScrollBars()
{
    QSize overflow(0, 0);
    QSize page = viewport()->size();
    if (graphDrawable(m_input)) {
        const GraphFrame frame = frameGraph(font(), viewport(), viewport()->rect(), m_input, false);
        // A plot of 900 × 300 in a box of 600 × 400 leaves 300 × -100, which expandedTo makes 300
        // × 0: it scrolls sideways by up to 300 and not at all downwards.
        overflow = (frame.geometry.size - frame.plotBox.size()).expandedTo(QSize(0, 0));
        page = frame.plotBox.size();
    }
    horizontalScrollBar()->setRange(0, overflow.width());
    horizontalScrollBar()->setPageStep(page.width());
    verticalScrollBar()->setRange(0, overflow.height());
    verticalScrollBar()->setPageStep(page.height());
}

void CChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::WindowText));
    GraphOptions options;
    options.scroll = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // Cleared before drawing, so that no box from an earlier size or scroll position can answer a
    // tool tip.
    m_texts.clear();
    options.texts = &m_texts;
    paintGraph(painter, viewport()->rect(), m_input, options);
    if (hasFocus()) {
        // The graph takes the keyboard (Enter shows its values): its frame shows that it has.
        paintFocusFrame(painter, this, viewport()->rect());
    }
}

void CChartView::showValues()
{
    CGraphValuesDlg dialog(m_input, this);
    UserInteraction::current().runDialog(dialog);
}

void CChartView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Space) {
        showValues();
        return;
    }
    // Other keys go to the base class, which scrolls with the arrow and page keys.
    QAbstractScrollArea::keyPressEvent(event);
}

void CChartView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The focus frame is part of paintEvent's picture, so gaining or losing the focus needs a
    // repaint.
    viewport()->update();
}

void CChartView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void CChartView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The plot box follows the viewport's size, and with it how much is left to scroll.
    updateScrollBars();
}

void CChartView::scrollContentsBy(int, int)
{
    viewport()->update();
}

QString CChartView::toolTipAt(QPoint point) const
{
    for (const GraphText &text : m_texts)
        if (text.box.contains(point) && text.full != text.shown)
            return text.full;
    return {};
}

bool CChartView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        // The event reaches the viewport, so its position is in the same coordinates as the boxes
        // in m_texts.
        const QString tip = toolTipAt(help->pos());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, viewport());
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}
