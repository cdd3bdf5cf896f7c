/*
 * Builds a four-page wizard and turns what was typed into a WizardAnswers. The two pages with
 * input create their widgets and put the pointers into the wizard's public members, where
 * answers() reads them. QWizard calls a page's validatePage() before it moves on, and a false
 * result keeps the page open with the reason in the label under its fields. answers() converts the
 * texts without checking them again, so its numbers rely on the pages having been passed.
 */
#include "cfilewizard.h"

#include "contrast.h"

#include "help.h"
#include "newgradebooktexts.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWizardPage>

namespace
{

QLabel *wrappedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// The label under a page's fields that says what keeps the teacher on the page.
QLabel *errorLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    // Both input pages give their label this name, so a search by name has to start at the page,
    // not at the wizard.
    label->setObjectName(QStringLiteral("pageError"));
    label->setWordWrap(true);
    // A changed copy of the label's own palette, so that only the text colour differs; the window
    // colour goes along as the background the red has to be read on.
    QPalette red = label->palette();
    red.setColor(QPalette::WindowText,
                 readableColour(QColor(0xb7, 0x1c, 0x1c), red.color(QPalette::Window)));
    label->setPalette(red);
    return label;
}

// Has no input and keeps the inherited validatePage(), so nothing holds the teacher here.
class CWizIntro : public QWizardPage
{
public:
    CWizIntro()
    {
        setTitle(QCoreApplication::translate("CFileWizard", "Introduction"));
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(wrappedLabel(
            QCoreApplication::translate("CFileWizard", "This wizard will guide you through the "
                                                       "steps to easily create a new gradebook."),
            this));
        layout->addWidget(wrappedLabel(
            QCoreApplication::translate("CFileWizard",
                                        "Please sit back and answer all the questions required."),
            this));
        layout->addStretch();
    }
};

// A whole number is required: anything else keeps the teacher on the page.
class CWizGeneral : public QWizardPage
{
public:
    // Runs within the CFileWizard constructor and sets five of the wizard's pointers, which have
    // no value before that. The widgets belong to their Qt parents on this page; the wizard only
    // points at them.
    explicit CWizGeneral(CFileWizard *wizard)
    {
        setTitle(QCoreApplication::translate("CFileWizard", "Course Information"));
        auto *general = new QGroupBox(QCoreApplication::translate("CFileWizard", "General"), this);
        auto *generalForm = new QFormLayout(general);
        wizard->teacherEdit = new QLineEdit(general);
        wizard->courseEdit = new QLineEdit(general);
        // A proposal that already passes validatePage(), as does the 2 for the terms below: a
        // teacher can go on without touching either number.
        wizard->creditsEdit = new QLineEdit(QStringLiteral("5"), general);
        generalForm->addRow(QCoreApplication::translate("CFileWizard", "Please enter your name:"),
                            wizard->teacherEdit);
        generalForm->addRow(
            QCoreApplication::translate("CFileWizard", "Please enter the course name:"),
            wizard->courseEdit);
        generalForm->addRow(
            QCoreApplication::translate("CFileWizard", "Please enter the credit value:"),
            wizard->creditsEdit);

        auto *specifics =
            new QGroupBox(QCoreApplication::translate("CFileWizard", "Specifics"), this);
        auto *specificsForm = new QFormLayout(specifics);
        wizard->termsEdit = new QLineEdit(QStringLiteral("2"), specifics);
        wizard->termWordEdit =
            new QLineEdit(QCoreApplication::translate("CFileWizard", "Term",
                                                      "proposed term word of a new gradebook"),
                          specifics);
        specificsForm->addRow(
            QCoreApplication::translate("CFileWizard", "Amount of terms in this course:"),
            wizard->termsEdit);
        specificsForm->addRow(
            QCoreApplication::translate("CFileWizard", "What do you wish to call the terms:"),
            wizard->termWordEdit);

        // The positions matter: validatePage() recognises the number of terms by index 1 and
        // applies the range to it alone.
        m_numbers[0] = wizard->creditsEdit;
        m_numbers[1] = wizard->termsEdit;
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(general);
        layout->addWidget(specifics);
        m_error = errorLabel(this);
        layout->addWidget(m_error);
    }

    // Checks the credits, then the terms, and stops at the first bad one. toInt() fails on empty
    // text, on "2.5" and on numbers too large for an int. Credits of -3 pass, as they only have to
    // be an integer, while -3 terms are refused. The names and the term word are not checked and
    // may be empty.
    bool validatePage() override
    {
        for (QLineEdit *edit : m_numbers) {
            bool ok = false;
            const int value = edit->text().trimmed().toInt(&ok);
            // A gradebook of more than a thousand terms is a typing slip, not a school year.
            if (!ok || (edit == m_numbers[1] && (value < 0 || value > 1000))) {
                m_error->setText(
                    edit == m_numbers[1]
                        ? QCoreApplication::translate(
                              "CFileWizard", "Please enter a number of terms from 0 to 1000.")
                        : QCoreApplication::translate("CFileWizard", "Please enter an integer."));
                // With the whole entry selected, the next key typed replaces it.
                edit->setFocus();
                edit->selectAll();
                return false;
            }
        }
        // Removes the message of an earlier refused attempt, which would otherwise still stand
        // there when the teacher comes back to this page.
        m_error->clear();
        return true;
    }

private:
    // Credits at 0 and terms at 1; the same line edits the wizard points at, not owned here.
    QLineEdit *m_numbers[2];
    QLabel *m_error;
};

// A category's name cell: typing stops at the longest name the Category list's setup dialog
// takes.
class CategoryNameDelegate : public QStyledItemDelegate
{
public:
    // Also used by appendRow(), so a proposed name is cut to the same length a typed one can
    // reach.
    static constexpr int maxNameLength = 32;

    using QStyledItemDelegate::QStyledItemDelegate;
    // The base class chooses the editor and this only adds the limit. An editor that is no
    // QLineEdit is returned as it came. The delegate serves the name column alone, so the weight
    // cells keep the table's usual editor.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->setMaxLength(maxNameLength);
        return editor;
    }
};

// The categories of every term, proposed in the program's language. Names must not be empty
// and weights must be whole numbers; the first row that is wrong keeps the teacher on the page.
class CWizCategories : public QWizardPage
{
public:
    // Sets up the table before the first appendRow(), which works on m_table, and sets the
    // wizard's pointers to the table and both buttons.
    explicit CWizCategories(CFileWizard *wizard)
    {
        setTitle(QCoreApplication::translate("CFileWizard", "Categories"));
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(wrappedLabel(
            QCoreApplication::translate(
                "CFileWizard", "Every term gets these categories. A category's weight says how "
                               "much it counts in the term's average."),
            this));
        // Page and wizard share this one table: the page edits and checks it, and answers() reads
        // it later, so there is no second copy of the rows to keep in step.
        m_table = wizard->categoryTable = new QTableWidget(0, 2, this);
        m_table->setHorizontalHeaderLabels(
            {QCoreApplication::translate("CFileWizard", "Category"),
             QCoreApplication::translate("CFileWizard", "Weight (%)")});
        m_table->setAccessibleName(QCoreApplication::translate("CFileWizard", "Categories"));
        m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
        m_table->verticalHeader()->hide();
        // A view does not take ownership of its delegates; having the table as parent is what gets
        // this one deleted.
        m_table->setItemDelegateForColumn(0, new CategoryNameDelegate(m_table));
        m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_table->setSelectionMode(QAbstractItemView::SingleSelection);
        for (const NewGradebookTexts::ProposedCategory &category :
             NewGradebookTexts::proposedCategories())
            appendRow(category.name, category.weight);
        layout->addWidget(m_table);

        auto *buttons = new QHBoxLayout;
        wizard->addCategoryButton =
            new QPushButton(QCoreApplication::translate("CFileWizard", "&Add Category"), this);
        wizard->removeCategoryButton =
            new QPushButton(QCoreApplication::translate("CFileWizard", "&Remove Category"), this);
        buttons->addWidget(wizard->addCategoryButton);
        buttons->addWidget(wizard->removeCategoryButton);
        buttons->addStretch();
        layout->addLayout(buttons);
        m_error = errorLabel(this);
        layout->addWidget(m_error);

        // The new row starts with an empty name, which validatePage() refuses, so its name cell is
        // opened for typing at once. appendRow() has to come first, since editItem() needs the
        // item it creates.
        connect(wizard->addCategoryButton, &QPushButton::clicked, this, [this] {
            appendRow(QString(), 100);
            const int row = m_table->rowCount() - 1;
            m_table->setCurrentCell(row, 0);
            m_table->editItem(m_table->item(row, 0));
        });
        // currentRow() is -1 when no cell is current, and the last row is taken instead: row 3 of
        // four rows. In an empty table that also comes to -1, and nothing is removed.
        connect(wizard->removeCategoryButton, &QPushButton::clicked, this, [this] {
            const int row =
                m_table->currentRow() >= 0 ? m_table->currentRow() : m_table->rowCount() - 1;
            if (row >= 0)
                m_table->removeRow(row);
        });
    }

    // Goes through the rows from the top, the name before the weight, and stops at the first
    // fault. A table without rows passes, and so do two categories of the same name; the weights
    // need not add up to 100.
    bool validatePage() override
    {
        // Nine digits at the most keep the value within an int (999999999 is less than
        // 2147483647), so the toInt() in categories() cannot overflow. A sign, a decimal point or
        // an empty cell does not match; spaces around the digits do, and " 20 " is later read as
        // 20.
        static const QRegularExpression digits(QStringLiteral("^\\s*\\d{1,9}\\s*$"));
        for (int row = 0; row < m_table->rowCount(); ++row) {
            const QString name = text(row, 0).trimmed();
            if (name.isEmpty()) {
                // Rows count from 0 in the table but from 1 in the message: a fault in row 0 is
                // reported as row 1.
                refuse(row, 0,
                       QCoreApplication::translate(
                           "CFileWizard", "Please enter a name for the category in row %1.")
                           .arg(row + 1));
                return false;
            }
            if (!digits.match(text(row, 1)).hasMatch()) {
                refuse(row, 1,
                       QCoreApplication::translate("CFileWizard",
                                                   "The weight of \"%1\" must be a whole number.")
                           .arg(name));
                return false;
            }
        }
        m_error->clear();
        return true;
    }

    // The rows as the gradebook gets them.
    static std::vector<WizardCategory> categories(const QTableWidget &table)
    {
        // Static and given the table, so that CFileWizard::answers() can call it without holding a
        // pointer to the page.
        std::vector<WizardCategory> list;
        for (int row = 0; row < table.rowCount(); ++row) {
            const QTableWidgetItem *name = table.item(row, 0);
            const QTableWidgetItem *weight = table.item(row, 1);
            // Trims names just as validatePage() did before testing them, so a name that passed
            // there is not empty here. A cell without an item gives an empty name or a weight of
            // 0.
            list.push_back({name ? name->text().trimmed().toStdString() : std::string(),
                            weight ? weight->text().trimmed().toInt() : 0});
        }
        return list;
    }

private:
    // insertRow() makes a row whose cells have no items yet, so both are created here; setItem()
    // hands them to the table, which deletes them with the row.
    void appendRow(const QString &name, int weight)
    {
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        m_table->setItem(row, 0,
                         new QTableWidgetItem(name.left(CategoryNameDelegate::maxNameLength)));
        auto *weightItem = new QTableWidgetItem(QString::number(weight));
        weightItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_table->setItem(row, 1, weightItem);
    }

    // item() gives null for a cell that was never filled. The empty string returned then fails the
    // name check as well as the weight check, so validatePage() needs no case of its own for it.
    QString text(int row, int column) const
    {
        const QTableWidgetItem *item = m_table->item(row, column);
        return item ? item->text() : QString();
    }

    // Making the faulty cell current shows the teacher where the message applies, and gives Remove
    // that row to work on.
    void refuse(int row, int column, const QString &message)
    {
        m_error->setText(message);
        m_table->setFocus();
        m_table->setCurrentCell(row, column);
    }

    // Both are children of the page and deleted with it.
    QTableWidget *m_table;
    QLabel *m_error;
};

// Text only. As the last page added it is the one where QWizard offers Finish; the gradebook is
// not made here, and the caller takes what it needs from answers().
class CWizFinish : public QWizardPage
{
public:
    CWizFinish()
    {
        setTitle(QCoreApplication::translate("CFileWizard", "Finish"));
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(wrappedLabel(
            QCoreApplication::translate(
                "CFileWizard", "I have all the information needed to create your new gradebook!"),
            this));
        layout->addWidget(wrappedLabel(
            QCoreApplication::translate(
                "CFileWizard", "Please use the manual (Help > Help Topics, or F1) to learn this "
                               "program; the panel beside the grid says what each part is for.  "
                               "Please enjoy this program."),
            this));
        layout->addStretch();
    }
};

} // namespace

// Pages appear in the order they are added, and the wizard owns them. The two input pages get
// `this` because their constructors set the wizard's widget pointers: without either of them,
// answers() would read pointers that were never set.
CFileWizard::CFileWizard(QWidget *parent) : QWizard(parent)
{
    setWindowTitle(QCoreApplication::translate("CFileWizard", "New Gradebook"));
    setWizardStyle(QWizard::ClassicStyle);
    // Without this option there is no Help button, and helpRequested, connected next, would not be
    // emitted.
    setOption(QWizard::HaveHelpButton);
    connect(this, &QWizard::helpRequested, this, [] { openHelp(); });
    addPage(new CWizIntro);
    addPage(new CWizGeneral(this));
    addPage(new CWizCategories(this));
    addPage(new CWizFinish);
    setMinimumSize(520, 380);
}

// Names and the term word are taken exactly as typed, outer spaces included; the numbers are
// trimmed first, as in validatePage(). toInt() gives 0 for text that is no number, so call this
// once the wizard has been accepted. Going back to change a field is covered too, since Next
// checks the page again.
WizardAnswers CFileWizard::answers() const
{
    WizardAnswers answers;
    answers.teacherName = teacherEdit->text().toStdString();
    answers.courseName = courseEdit->text().toStdString();
    answers.credits = creditsEdit->text().trimmed().toInt();
    answers.terms = termsEdit->text().trimmed().toInt();
    answers.termWord = termWordEdit->text().toStdString();
    answers.categories = CWizCategories::categories(*categoryTable);
    return answers;
}
