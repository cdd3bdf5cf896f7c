#include "textfit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QToolButton>
#include <QWizard>

namespace
{

// Lays out what a resize or a page change asked for, as the event loop would.
void layOut()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
}

// A text without its shortcut marks, as it is drawn.
QString shown(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

QString problem(const char *what, const QString &text, int needs, int has)
{
    return QStringLiteral("%1 \"%2\": needs %3 px, has %4")
        .arg(QLatin1String(what), shown(text).simplified())
        .arg(needs)
        .arg(has);
}

void checkLabel(const QLabel &label, QStringList &problems)
{
    if (label.text().isEmpty())
        return;
    if (label.wordWrap()) {
        // Wrapped text needs its lines' height at the label's width.
        const int needs = label.heightForWidth(label.width());
        if (needs > label.height())
            problems << problem("wrapped label (height)", label.text(), needs, label.height());
        return;
    }
    const QSize needs = label.sizeHint();
    if (needs.width() > label.width())
        problems << problem("label", label.text(), needs.width(), label.width());
    else if (needs.height() > label.height())
        problems << problem("label (height)", label.text(), needs.height(), label.height());
}

// A push button's text is drawn in its face; the size hint's least width (80 px in most
// styles) says nothing of the text, so the text is measured against the face.
void checkPushButton(const QPushButton &button, QStringList &problems)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    if (button.isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    const int face =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
    int needs = button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width();
    if (!button.icon().isNull())
        needs += button.iconSize().width() + 4;
    if (button.menu())
        needs += button.style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, &button);
    if (needs > face)
        problems << problem("button", button.text(), needs, face);
}

void checkButton(const QAbstractButton &button, QStringList &problems)
{
    if (button.text().isEmpty())
        return;
    if (const auto *push = qobject_cast<const QPushButton *>(&button)) {
        checkPushButton(*push, problems);
        return;
    }
    // Check boxes, radio buttons and tool buttons: the size hint is the text's and the box's.
    const char *what = qobject_cast<const QCheckBox *>(&button)      ? "check box"
                       : qobject_cast<const QRadioButton *>(&button) ? "radio button"
                                                                     : "tool button";
    if (button.sizeHint().width() > button.width())
        problems << problem(what, button.text(), button.sizeHint().width(), button.width());
}

void checkGroupBox(const QGroupBox &box, QStringList &problems)
{
    // Its least size holds the title (and the check box of a checkable one) and its contents.
    if (!box.title().isEmpty() && box.minimumSizeHint().width() > box.width())
        problems << problem("group box", box.title(), box.minimumSizeHint().width(), box.width());
}

void checkTabs(const QTabBar &bar, QStringList &problems)
{
    const int space = bar.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &bar);
    for (int i = 0; i < bar.count(); ++i) {
        const QRect tab = bar.tabRect(i);
        const int needs =
            bar.fontMetrics().size(Qt::TextShowMnemonic, bar.tabText(i)).width() + space;
        if (needs > tab.width())
            problems << problem("tab", bar.tabText(i), needs, tab.width());
        else if (tab.right() >= bar.width())
            problems << problem("tab (beyond the bar)", bar.tabText(i), tab.right() + 1,
                                bar.width());
    }
}

// Column headers: a section narrower than its caption shows it elided. Columns scrolled out
// of sight are not cut, only out of sight.
void checkHeader(const QHeaderView &header, QStringList &problems)
{
    if (header.orientation() != Qt::Horizontal || !header.model())
        return;
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    for (int section = 0; section < header.count(); ++section) {
        if (header.isSectionHidden(section))
            continue;
        const QString caption =
            header.model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
        if (caption.isEmpty())
            continue;
        int needs = header.fontMetrics().size(0, caption).width() + 2 * margin;
        if (header.isSortIndicatorShown() && header.sortIndicatorSection() == section)
            needs +=
                header.style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, &header) + margin;
        if (needs > header.sectionSize(section))
            problems << problem("column header", caption, needs, header.sectionSize(section));
    }
}

void checkShown(QWidget &window, QStringList &problems)
{
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->window() != &window)
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            checkLabel(*label, problems);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            checkButton(*button, problems);
        else if (const auto *box = qobject_cast<const QGroupBox *>(widget))
            checkGroupBox(*box, problems);
        else if (const auto *bar = qobject_cast<const QTabBar *>(widget))
            checkTabs(*bar, problems);
        else if (const auto *header = qobject_cast<const QHeaderView *>(widget))
            checkHeader(*header, problems);
    }
}

} // namespace

QString TextFit::tooLarge(const QWidget &window)
{
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
    if (least.width() <= smallScreen.width() && least.height() <= smallScreen.height())
        return {};
    return QStringLiteral("%1 x %2").arg(least.width()).arg(least.height());
}

void TextFit::showOnSmallScreen(QWidget &window)
{
    window.show();
    layOut();
    if (window.width() > smallScreen.width() || window.height() > smallScreen.height())
        window.resize(window.size().boundedTo(smallScreen));
    layOut();
}

QStringList TextFit::cutTexts(QWidget &window)
{
    QStringList problems;
    auto *wizard = qobject_cast<QWizard *>(&window);
    if (!wizard) {
        checkShown(window, problems);
        return problems;
    }
    // Each page in turn, as Next leads to it (a page's defaults let it go on).
    wizard->restart();
    for (int page = -2; page != wizard->currentId();) {
        page = wizard->currentId();
        layOut();
        QStringList found;
        checkShown(window, found);
        for (const QString &text : found)
            problems << wizard->currentPage()->title() + QStringLiteral(": ") + text;
        wizard->next();
    }
    wizard->restart();
    return problems;
}
