/*
 * Fits names to the width of list entries and column headings, and offers the whole text in a tool
 * tip when some of it was cut. In a list the style shortens the text while painting, so the
 * delegate measures the text itself to find out whether it was cut. Headings are shortened here
 * before painting, and the tool tip test compares that same result with the model's text, so the
 * two agree.
 */
#include "elidednames.h"

#include <QHelpEvent>
#include <QListView>
#include <QStyleOptionHeaderV2>
#include <QToolTip>

// List entries ---------------------------------------------------------------------------------

void ElidingItemDelegate::install(QListView *list)
{
    // The view does not own its delegate; the list as parent deletes it.
    list->setItemDelegate(new ElidingItemDelegate(list));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideRight);
    list->setResizeMode(QListView::Adjust); // the entries follow the list's width
}

QSize ElidingItemDelegate::sizeHint(const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Without a view in the option, the base class's width for the whole text stands.
    if (const auto *view = qobject_cast<const QAbstractItemView *>(option.widget))
        size.setWidth(std::max(1, view->viewport()->width()));
    return size;
}

bool ElidingItemDelegate::isElided(const QAbstractItemView *view, const QModelIndex &index)
{
    if (!view || !index.isValid())
        return false;
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = view->visualRect(index);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = index.data(Qt::DisplayRole).toString();
    option.widget = view;
    const QStyle *style = view->style();
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
    // The style keeps a margin on each side of the text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    // With a style margin of 2, each side takes 3: in a room of 100 pixels a text of 95 counts as
    // shortened, one of 94 does not.
    return view->fontMetrics().horizontalAdvance(option.text) > room.width() - 2 * margin;
}

bool ElidingItemDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                    const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // A tool tip supplied by the model goes before the shortened name.
    if (index.data(Qt::ToolTipRole).isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    if (isElided(view, index))
        QToolTip::showText(event->globalPos(), index.data(Qt::DisplayRole).toString(), view,
                           view->visualRect(index));
    else
        QToolTip::hideText();
    return true;
}

// Grid headings --------------------------------------------------------------------------------

GradeHeader::GradeHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent) {}

QString GradeHeader::fullText(int section) const
{
    return model() ? model()->headerData(section, orientation(), Qt::DisplayRole).toString()
                   : QString();
}

int GradeHeader::textRoom(int section) const
{
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    // A section narrower than its two margins has no room, not a negative one.
    return std::max(0, sectionSize(section) - 2 * margin);
}

QString GradeHeader::shownText(int section) const
{
    // Qt would shorten the heading as one line, and lose the weight and date below the name.
    QFont bold = font();
    // Measured in bold for each column, so a heading's text does not change when the current
    // column moves.
    bold.setBold(true); // the current column's heading is bold
    const QFontMetrics metrics(bold);
    QStringList lines = fullText(section).split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, textRoom(section));
    return lines.join(QLatin1Char('\n'));
}

void GradeHeader::initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    // Set after the base call, which fills in the model's whole heading.
    option->text = shownText(logicalIndex);
    // Only a V2 option has this field, so the version is checked before the cast. The text is
    // already cut to fit; the style must not shorten it again.
    if (option->version >= QStyleOptionHeaderV2::Version)
        static_cast<QStyleOptionHeaderV2 *>(option)->textElideMode = Qt::ElideNone;
}

bool GradeHeader::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int section = logicalIndexAt(help->pos());
        // The section is -1 beyond the last column.
        if (section >= 0 && isElided(section)) {
            QToolTip::showText(help->globalPos(), fullText(section), this);
            return true;
        }
    }
    return QHeaderView::viewportEvent(event);
}
