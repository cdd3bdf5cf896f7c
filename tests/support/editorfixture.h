#pragma once

#include "cquillanedoc.h"
#include "cquillaneview.h"
#include "cregionbutton.h"
#include "filestorage.h"
#include "gradebookformat.h"
#include "gradegrid.h"
#include "gradegridmodel.h"
#include "guitestfolder.h"
#include "quillanesettings.h"
#include "scriptedinteraction.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// An editor on a gradebook of our own, shown offscreen, with messages and dialogs answered
// from a script.
class EditorFixture : public ::testing::Test
{
protected:
    EditorFixture() : settings(folder.settingsFile()) {}

    // Opens `gradebook` in a fresh document and view.
    void open(const Gradebook &gradebook)
    {
        const QString file = folder.path("class.QL2");
        std::string error;
        ASSERT_TRUE(saveFileSafely(file.toStdString(), writeGradebook(gradebook), false, error));
        openFile(file);
    }
    // Opens the gradebook file `file` in a fresh document and view.
    void openFile(const QString &file)
    {
        view.reset();
        doc = std::make_unique<CQuillaneDoc>();
        ASSERT_TRUE(doc->OnOpenDocument(file));
        view = std::make_unique<CQuillaneView>(doc.get(), settings);
        view->resize(1200, 700);
        view->show();
        QApplication::setActiveWindow(view.get());
        settle();
    }

    // Runs the view messages posted so far.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // The records, read-only. A test sets up its data in the Gradebook it opens, or changes
    // the open records with edit().
    const CClass &cls() const { return *doc->classRecord(); }
    // Changes the open records as a command does: through the document's gate, as one step of
    // the undo history, with the gradebook then modified and the views told.
    void edit(const CQuillaneDoc::Edit &change)
    {
        ASSERT_TRUE(doc->change(QStringLiteral("Test Change"), doc->here(), change));
    }
    GradeGrid *grid() { return view->grid(); }
    GradeGridModel *model() { return view->gridModel(); }
    QString cell(int row, int column) { return model()->index(row, column).data().toString(); }

    void selectTerm(int row)
    {
        view->termsList()->setCurrentRow(row);
        settle();
    }
    void selectCategory(int row)
    {
        view->categoryList()->setCurrentRow(row);
        settle();
    }
    // Clicks the cell, as a teacher would.
    void selectCell(int row, int column)
    {
        const QModelIndex index = model()->index(row, column);
        grid()->scrollTo(index);
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                          grid()->visualRect(index).center());
        settle();
    }
    // Types into the grid as a teacher would: keys go wherever the focus is.
    void type(const QString &text)
    {
        for (QChar ch : text) {
            QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : grid();
            QTest::keyClick(target, ch.toLatin1());
        }
        settle();
    }
    void press(Qt::Key key)
    {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : grid();
        QTest::keyClick(target, key);
        settle();
    }

    GuiTestFolder folder;
    QuillaneSettings settings;
    std::unique_ptr<CQuillaneDoc> doc;
    std::unique_ptr<CQuillaneView> view;
};
