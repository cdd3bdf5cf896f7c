#include "editorclass.h"
#include "editorfixture.h"
#include "elidednames.h"
#include "levellists.h"
#include "propertydialogs.h"
#include "structurecommands.h"

#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolTip>

namespace
{
class LongNames : public EditorFixture
{
protected:
    // The tool tip `widget` shows for a pause of the pointer at `pos`; empty for none.
    static QString toolTipAt(QWidget *widget, const QPoint &pos)
    {
        QToolTip::hideText(); // hides after a moment
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        QHelpEvent help(QEvent::ToolTip, pos, widget->mapToGlobal(pos));
        QApplication::sendEvent(widget, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

// Types `text` into `widget` key by key, umlauts too (QTest::keyClicks takes ASCII only).
void typeInto(QWidget *widget, const QString &text)
{
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Answers a setup dialog by typing `typed` over the name, then OK.
ScriptedInteraction::DialogHandler typeName(const QString &typed)
{
    return [=](QDialog &dialog) {
        QLineEdit *name = nullptr;
        if (auto *group = dynamic_cast<CGroupSetupDlg *>(&dialog))
            name = group->nameEdit;
        else if (auto *assignment = dynamic_cast<CAssignmentPropertiesDlg *>(&dialog))
            name = assignment->nameEdit;
        name->selectAll();
        typeInto(name, typed);
        dialog.accept();
        return dialog.result();
    };
}

const QString hausaufgaben = QStringLiteral("Hausaufgaben und Mitarbeit im Unterricht");
} // namespace

TEST_F(LongNames, TheDialogsTakeNamesOfUpTo32Characters)
{
    struct Case {
        QString typed;
        QString kept;
    };
    const QString umlauts32 = QStringLiteral("Übungen für Zuhause: Fleißarbeit");
    ASSERT_EQ(umlauts32.size(), 32);
    const Case cases[] = {
        {QStringLiteral("Klausur 1"), QStringLiteral("Klausur 1")},
        {QStringLiteral("Klausur 10"), QStringLiteral("Klausur 10")},
        {umlauts32, umlauts32},
        {hausaufgaben, hausaufgaben.left(32)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        CGroupSetupDlg group(QStringLiteral("Homework"), 100, {}, {});
        group.nameEdit->selectAll();
        typeInto(group.nameEdit, c.typed);
        EXPECT_EQ(group.name(), c.kept);

        CAssignmentPropertiesDlg assignment({"Quiz", "01/02/2026", "", 100, 50, 0, 0}, {});
        assignment.nameEdit->selectAll();
        typeInto(assignment.nameEdit, c.typed);
        EXPECT_EQ(assignment.values().name, c.kept);
    }
    // A longer name already in the gradebook is shown and given back whole.
    CGroupSetupDlg stored(hausaufgaben, 100, {}, {});
    EXPECT_EQ(stored.name(), hausaufgaben);
    QTest::keyClick(stored.nameEdit, Qt::Key_End);
    typeInto(stored.nameEdit, QStringLiteral("!"));
    EXPECT_EQ(stored.name(), hausaufgaben);
}

TEST_F(LongNames, ALongCategoryIsKeptWholeAndShortenedWithAToolTipInTheListAndTheGrid)
{
    open(editorClass());
    ScriptedInteraction ui;
    selectTerm(1);
    const QString name = QStringLiteral("Homework and class participation");
    ASSERT_EQ(name.size(), 32);
    view->categoryList()->setCurrentRow(1);
    settle();
    ui.dialogs = {typeName(name)};
    view->structure().editSelected(LevelLists::Category);
    settle();
    EXPECT_EQ(QString::fromStdString(cls().GetGroupDefinition(1)->m_strName), name);

    // The list: the entry keeps its whole text, drawn within the list and shortened there,
    // with the whole name in its tool tip; a short name has none.
    QListWidget *list = view->categoryList();
    list->resize(110, list->height());
    settle();
    EXPECT_EQ(list->item(1)->text(), name);
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    const QRect entry = list->visualItemRect(list->item(1));
    EXPECT_LE(entry.right(), list->viewport()->width());
    EXPECT_TRUE(ElidingItemDelegate::isElided(list, list->model()->index(1, 0)));
    EXPECT_EQ(toolTipAt(list->viewport(), entry.center()), name);
    const QRect shortEntry = list->visualItemRect(list->item(2)); // "Tests"
    EXPECT_FALSE(ElidingItemDelegate::isElided(list, list->model()->index(2, 0)));
    EXPECT_EQ(toolTipAt(list->viewport(), shortEntry.center()), QString());

    // The grid's heading of the category: the name shortened with "…", the weight whole on
    // its own line below; the tool tip holds the whole heading.
    selectCategory(0);
    auto *header = qobject_cast<GradeHeader *>(grid()->horizontalHeader());
    ASSERT_NE(header, nullptr);
    const int column = 4; // the first category after the fixed columns
    const QString full = model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(full, name + QStringLiteral("\n100%"));
    const QStringList shown = header->shownText(column).split(QLatin1Char('\n'));
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].endsWith(QChar(0x2026))) << shown[0].toStdString();
    EXPECT_TRUE(name.startsWith(shown[0].chopped(1)));
    EXPECT_EQ(shown[1], QStringLiteral("100%"));
    const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    EXPECT_EQ(toolTipAt(header->viewport(), middle), full);
    // "Tests" fits: shown as it is, without a tool tip.
    EXPECT_FALSE(header->isElided(column + 1));
    const QPoint next(header->sectionViewportPosition(column + 1) + 5, header->height() / 2);
    EXPECT_EQ(toolTipAt(header->viewport(), next), QString());
    // Wide enough, the name is shown whole.
    header->resizeSection(column, 600);
    EXPECT_FALSE(header->isElided(column));

    // Saved and opened again, the name is whole.
    ASSERT_TRUE(doc->save());
    openFile(folder.path("class.QL2"));
    EXPECT_EQ(QString::fromStdString(cls().m_arrTerms[1].m_arrGroups[1].m_strName), name);
}

TEST_F(LongNames, TheCaptionAboveTheAssignmentsIsShortenedWithAToolTip)
{
    Gradebook g = editorClass();
    g.cls.m_arrTerms[1].m_arrGroups[1].m_strName = hausaufgaben.toStdString();
    open(g);
    selectTerm(1);
    selectCategory(1);
    const int listWidth = view->assignmentsList()->width();
    QLabel *caption = nullptr;
    for (QLabel *label : view->levelLists()->findChildren<QLabel *>())
        if (label->toolTip() == hausaufgaben)
            caption = label;
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->text().endsWith(QChar(0x2026)));
    EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), listWidth);
    // The column keeps its width: the lists beside it lose nothing to the long name.
    EXPECT_EQ(view->assignmentsList()->width(), listWidth);
}
