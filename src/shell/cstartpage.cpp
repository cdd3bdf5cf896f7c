/*
 * Builds the page that offers new gradebooks, opening one, the recent ones and the options, with a
 * line about automatic saving. The page carries out none of these itself: a click emits chosen or
 * recentChosen, and the receiver acts. The constructor makes the fixed buttons once, while
 * setRecentFiles replaces the recent ones on each call. Both end in orderTabs, so the keyboard
 * order follows the page after either.
 */
#include "cstartpage.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// A button of the page: Enter presses it, as Space does, although no dialog holds it.
QPushButton *pageButton(const QIcon &icon, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(icon, text, parent);
    button->setAutoDefault(true);
    button->setIconSize(QSize(24, 24));
    button->setStyleSheet(QStringLiteral("text-align: left; padding: 3px 10px;"));
    return button;
}

QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}
} // namespace

CStartPage::CStartPage(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("startPage"));
    setAccessibleName(tr("Start page"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    auto *title = new QLabel(tr("Welcome to Quillane"), this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    title->setFont(titleFont);

    struct Entry {
        Choice choice;
        const char *icon;
        QString text;
        QString name; // for screen readers: what the button does, without the letter mark
    };
    const Entry entries[] = {
        {Template, ":/icons/actions/template.svg", tr("New from a &Template..."),
         tr("New gradebook from a template")},
        {Wizard, ":/icons/actions/wizard.svg", tr("New with the &Wizard..."),
         tr("New gradebook with the wizard")},
        {Blank, ":/icons/actions/blank.svg", tr("&Blank Gradebook"), tr("New blank gradebook")},
        {Open, ":/icons/actions/open.svg", tr("&Open a Gradebook..."), tr("Open a gradebook")},
        {Options, ":/icons/actions/properties.svg", tr("O&ptions..."), tr("Options")},
    };
    for (const Entry &entry : entries) {
        QPushButton *button = pageButton(QIcon(QString::fromLatin1(entry.icon)), entry.text, this);
        button->setAccessibleName(entry.name);
        // The choice is copied into the lambda because entries is a local array, gone by the time
        // a button is clicked.
        connect(button, &QPushButton::clicked, this,
                [this, choice = entry.choice] { emit chosen(choice); });
        m_buttons[entry.choice] = button;
    }

    m_recentHeading = heading(tr("Recent gradebooks"), this);
    m_noRecent =
        new QLabel(tr("None yet: the gradebooks you open or save will be listed here."), this);
    m_noRecent->setWordWrap(true);
    m_recentLayout = new QVBoxLayout;
    m_recentLayout->setContentsMargins(0, 0, 0, 0);
    m_recentLayout->addWidget(m_noRecent);

    m_autoSave = new QLabel(this);
    m_autoSave->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->addWidget(title);
    layout->addSpacing(8);
    layout->addWidget(heading(tr("New gradebook"), this));
    for (Choice choice : {Template, Wizard, Blank})
        layout->addWidget(m_buttons[choice]);
    layout->addSpacing(8);
    layout->addWidget(m_buttons[Open]);
    layout->addSpacing(8);
    layout->addWidget(m_recentHeading);
    layout->addLayout(m_recentLayout);
    layout->addSpacing(8);
    layout->addWidget(m_autoSave);
    layout->addWidget(m_buttons[Options], 0, Qt::AlignLeft);
    // Gives the label a text from the start; the 5 stands until setAutoSaveMinutes is called
    // again.
    setAutoSaveMinutes(5);
    orderTabs();
}

void CStartPage::setRecentFiles(const QStringList &files)
{
    qDeleteAll(m_recent);
    m_recent.clear();
    // At most four files are shown, in the order given, so their letter marks are the single
    // digits 1 to 4.
    for (int i = 0; i < files.size() && i < 4; ++i) {
        const QString path = files[i];
        const QString name = QFileInfo(path).fileName();
        // Both values go into one arg() call, so a %1 or %2 inside a file name is left as it is. A
        // first file fall.dat gives "&1  fall.dat", and Alt+1 reaches its button.
        QPushButton *button =
            pageButton(QIcon(QStringLiteral(":/icons/actions/open.svg")),
                       QStringLiteral("&%1  %2").arg(QString::number(i + 1), name), this);
        button->setAccessibleName(tr("Open %1").arg(name));
        button->setAccessibleDescription(QDir::toNativeSeparators(path));
        button->setToolTip(QDir::toNativeSeparators(path));
        connect(button, &QPushButton::clicked, this, [this, path] { emit recentChosen(path); });
        m_recentLayout->addWidget(button);
        m_recent.append(button);
    }
    // An empty list of files brings the placeholder text back.
    m_noRecent->setVisible(m_recent.isEmpty());
    // The buttons just made are not yet between Open and Options in the tab chain, so the order is
    // set again.
    orderTabs();
}

// Picks one of three sentences: 0 or less says that saving is off, 1 has a wording without a
// number, and 5 is put in through %n.
void CStartPage::setAutoSaveMinutes(int minutes)
{
    // Counted in the language's plural forms, with "every minute" for one.
    m_autoSave->setText(
        minutes <= 0   ? tr("Your work is not saved automatically; turn it on in Options.")
        : minutes == 1 ? tr("Your work is saved automatically every minute; change it in Options.")
                       : tr("Your work is saved automatically every %n minutes; change it in "
                            "Options.",
                            nullptr, minutes));
}

void CStartPage::focusFirst()
{
    // Template is also where orderTabs begins, so Tab then leads down the whole page.
    m_buttons[Template]->setFocus(Qt::OtherFocusReason);
}

void CStartPage::orderTabs()
{
    // Down the page: the new gradebooks, Open, the recent ones, then the Options.
    QList<QWidget *> order{m_buttons[Template], m_buttons[Wizard], m_buttons[Blank],
                           m_buttons[Open]};
    for (QPushButton *recent : m_recent)
        order.append(recent);
    order.append(m_buttons[Options]);
    // Each call links one widget to the next, so the pairs must run from top to bottom. Two recent
    // files make seven widgets and six calls.
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}
