#include "cchartview.h"

#include "cgraphsetupdlg.h"
#include "cquillanedoc.h"
#include "printoutdata.h"
#include "quillanesettings.h"
#include "userinteraction.h"

#include <QPainter>

CChartView::CChartView(CQuillaneDoc *doc, QuillaneSettings &settings, QWidget *parent)
    : QWidget(parent), m_doc(doc), m_settings(settings)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    for (auto signal : {&CQuillaneDoc::graphChanged, &CQuillaneDoc::contentsReplaced})
        connect(doc, signal, this, &CChartView::OnUpdate);
    connect(doc, &CQuillaneDoc::recordsRestored, this, &CChartView::OnUpdate);
    // The first build may ask with Graph Setup: once the pane is in place.
    QMetaObject::invokeMethod(this, &CChartView::OnUpdate, Qt::QueuedConnection);
}

GraphInput CChartView::graphOf(const CQuillaneDoc &doc, const QuillaneSettings &settings)
{
    GraphInput input;
    input.type = doc.viewState().graphType();
    input.legend = settings.graphLegend();
    const CClass *cls = doc.classRecord();
    if (!cls)
        return input;
    PrintoutData data;
    data.cls = cls;
    data.term = doc.currentTerm();
    data.group = doc.currentGroup();
    const int count = cls->GetStudentCount();
    for (unsigned position : doc.viewState().graphStudents())
        if (static_cast<int>(position) < count) {
            const int student = doc.studentAtDisplay(position);
            data.students.push_back(student);
            const CStudent &s = cls->GetStudent(student);
            input.studentNames.append(
                QString::fromStdString(s.m_strFirstName + " " + s.m_strLastName));
        }
    // Only items the level has: a choice made at another level names nothing here.
    const auto names = PrintItemNames(*cls, data.term, data.group, false);
    for (unsigned value : doc.viewState().graphItems())
        if (value >= 1 && value <= names.size()) {
            data.items.push_back(value);
            input.itemNames.append(QString::fromStdString(names[value - 1]));
        }
    input.matrix = BuildGraphMatrix(data);
    return input;
}

void CChartView::OnUpdate()
{
    m_input = GraphInput();
    if (!m_doc->viewState().graphSetUp()) {
        m_doc->viewState().setGraphSetUp(true);
        CGraphSetupDlg dialog(*m_doc, this);
        if (UserInteraction::current().runDialog(dialog) != QDialog::Accepted) {
            update();
            return;
        }
    }
    m_input = graphOf(*m_doc, m_settings);
    update();
}

bool CChartView::render(QPainter &painter, const QRect &area) const
{
    return paintGraph(painter, area, m_input);
}

void CChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    render(painter, rect());
}
