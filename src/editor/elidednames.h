#pragma once

#include <QHeaderView>
#include <QStyledItemDelegate>

// Long names (a term's, category's or assignment's name may have 32 characters and more) are
// shown shortened with "…" where they do not fit, and whole in a tool tip; a name that fits has
// no tool tip of its own.

// A list's entries as wide as the list: a longer name is shortened, never scrolled sideways.
class ElidingItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Makes `list` show its entries through an ElidingItemDelegate.
    static void install(class QListView *list);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
    // Whether the entry's text is shortened in `view`.
    static bool isElided(const QAbstractItemView *view, const QModelIndex &index);
};

// The grid's column headings: each line (the name, the weight, the date...) is shortened on its
// own to the column's width, and the whole heading is the tool tip of a shortened one.
class GradeHeader : public QHeaderView
{
    Q_OBJECT
public:
    explicit GradeHeader(QWidget *parent = nullptr);
    // The heading of `section` as painted at its present width.
    QString shownText(int section) const;
    bool isElided(int section) const { return shownText(section) != fullText(section); }

protected:
    void initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const override;
    bool viewportEvent(QEvent *event) override;

private:
    QString fullText(int section) const;
    int textRoom(int section) const;
};
