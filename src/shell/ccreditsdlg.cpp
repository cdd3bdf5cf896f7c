/*
 * Paints a short list of lines that rolls upwards in a plain child widget. The constructor fills
 * m_lines and starts a 40 ms timer; each tick raises m_scrolled by one and asks m_area to repaint.
 * eventFilter takes over that widget's paint event and works out the position from m_scrolled. The
 * last character of a line is its style code, which styleOf reads and the drawing cuts off.
 */
#include "ccreditsdlg.h"

#include "quillanesettings.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
struct LineStyle {
    // Serves as the height of the row and as the pixel size of its font.
    int height;
    bool bold;
    bool italic;
    QColor colour;
};

LineStyle styleOf(const QString &line)
{
    const QChar code = line.isEmpty() ? QChar() : line.back();
    if (code == QLatin1Char('\n'))
        return {21, true, true, Qt::red};
    if (code == QLatin1Char('\t'))
        return {17, true, false, Qt::cyan};
    if (code == QLatin1Char('\r'))
        return {19, true, false, Qt::yellow};
    // Any other last character lands here, the form feed of the credit lines included.
    return {15, false, false, Qt::white};
}
} // namespace

CCreditsDlg::CCreditsDlg(const QuillaneSettings &settings, QWidget *parent)
    : QDialog(parent), m_area(new QWidget(this)), m_timer(new QTimer(this))
{
    setWindowTitle(tr("Credits"));
    const QString stars = QStringLiteral("* * * * * * * * * \t");
    // A translated line must end in a code character too, because the drawing removes one
    // character from each line that is not empty.
    m_lines = {QStringLiteral("Quillane \n"),
               QString(),
               tr("Written by %1").arg(settings.authorName()) + QStringLiteral("\f"),
               QString(),
               stars,
               QString(),
               tr("All Glory be to God \f"),
               QString(),
               stars};

    m_area->setMinimumSize(280, 180);
    m_area->installEventFilter(this);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_area);
    layout->addWidget(buttons);

    connect(m_timer, &QTimer::timeout, this, [this] {
        ++m_scrolled;
        m_area->update();
    });
    // The dialog object can outlast its closing, and the timer would go on ticking.
    connect(this, &QDialog::finished, m_timer, &QTimer::stop);
    m_timer->start(40);
}

bool CCreditsDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_area || event->type() != QEvent::Paint)
        return QDialog::eventFilter(watched, event);
    QPainter painter(m_area);
    painter.fillRect(m_area->rect(), Qt::black);
    // Line heights come from their styles; an empty line keeps the height before it.
    QList<int> heights;
    int total = 0, previous = 15;
    for (const QString &line : m_lines) {
        // The empty row after the 21-pixel title is 21 high too, and the nine rows add up to 153.
        // In an area 180 high the roll therefore repeats after 333 ticks, about 13 seconds, and
        // after 100 ticks the first row stands at 80.
        const int h = line.isEmpty() ? previous : styleOf(line).height;
        heights.append(h);
        previous = h;
        total += h;
    }
    // The list rolls in from the bottom and starts again after its last line.
    int y = m_area->height() - (m_scrolled % (total + m_area->height()));
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < m_lines.size(); ++i) {
            const QString &line = m_lines[i];
            // Rows outside the area and empty ones are not drawn, but y still moves past them
            // below.
            if (!line.isEmpty() && y + heights[i] > 0 && y < m_area->height()) {
                const LineStyle style = styleOf(line);
                QFont font(QStringLiteral("Arial"));
                font.setPixelSize(style.height);
                font.setBold(style.bold);
                font.setItalic(style.italic);
                painter.setFont(font);
                painter.setPen(style.colour);
                painter.drawText(QRect(0, y, m_area->width(), heights[i]), Qt::AlignCenter,
                                 line.left(line.size() - 1));
            }
            y += heights[i];
        }
        y += m_area->height();
    }
    // Returning true keeps the event from m_area itself, which would otherwise handle it after
    // this painting.
    return true;
}
