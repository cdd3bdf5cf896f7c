#pragma once

#include "cstudent.h"
#include "editorpane.h"

#include <QWidget>

#include <memory>

class AutoSaver;
class BulkCommands;
class CQuillaneDoc;
struct StepPlace;
class DetailsPanel;
class GradeGrid;
class GradeGridModel;
class GuidePanel;
class LevelLists;
class MarkNoteCommands;
class QLabel;
class QListWidget;
class CRegionButton;
class QTimer;
class QuillaneSettings;
class StructureCommands;

// The gradebook editor, the pane of the "Gradebook" tab. It lays out its parts (the level
// lists, the Details, the guide panel and the grade grid), keeps them showing the same level,
// and routes the menus' commands to the part that does them: the structure commands, the bulk
// commands, or the grid. The command parts see it only as an EditorPane.
class CQuillaneView : public QWidget
{
    Q_OBJECT
public:
    // The view messages, run after the handler that posts them.
    using enum EditorPane::ViewMessage;
    // Which control had the focus last: the Append, Delete and move commands act on it.
    enum FocusList { TermsList = 0, CategoryList = 1, AssignmentsList = 2, Grid = 3 };

    CQuillaneView(CQuillaneDoc *doc, QuillaneSettings &settings, QWidget *parent = nullptr);
    ~CQuillaneView() override;

    CQuillaneDoc *document() const { return m_doc; }
    QuillaneSettings &settings() const { return m_settings; }
    GradeGrid *grid() const { return m_grid; }
    GradeGridModel *gridModel() const { return m_model; }
    LevelLists *levelLists() const { return m_lists; }
    StructureCommands &structure() const { return *m_structure; }
    MarkNoteCommands &markNotes() const { return *m_notes; }
    BulkCommands &bulk() const { return *m_bulk; }
    QListWidget *termsList() const;
    QListWidget *categoryList() const;
    QListWidget *assignmentsList() const;
    CRegionButton *button(FocusList list, int which) const;
    QString guideText() const;
    QString editingLine() const;
    QString detailsText() const; // "min max avg"
    // The marks above their maximum, where the Details show an assignment; else empty.
    QString detailsToolTip() const;
    QString gridCaption() const;
    int focusList() const { return m_focusList; }
    void setFocusList(FocusList list) { m_focusList = list; }
    QTimer *autoSaveTimer() const;

    // Offers to keep an edit of the selected student that is still in progress (the grid's
    // settleTypedRow).
    void CommitPendingEdit();
    void RebuildDisplayOrder(bool post);

    // Commands of the menus and the tool bar.
    void onAppend();
    void onDelete();
    void onMoveUp();
    void onMoveDown();
    void onCopyCategories();
    void onUpdateNow();
    void onProperties();
    void onClassInformation();
    void onPercent();
    void onScale();
    // View > Grading Scale...: the gradebook's scale, as one step.
    void onGradingScale();
    void onSort(int mode);
    void onOptions();
    // The student of the grid's current row, or -1.
    int currentStudent() const;
    // The grid's current cell by its student, so that it can be found again after the roster
    // changed (class positions shift then); 0 as key: the new-student line or no cell.
    struct StudentCell {
        CStudent::Key student = 0;
        int column = -1;
    };
    StudentCell currentCell() const;
    // Makes `cell` current again where its student still is; else the nearest row.
    void showCell(const StudentCell &cell);

    // Undo and Redo: typing not yet stored is dropped first, as the first thing to undo.
    void onUndo();
    void onRedo();

signals:
    // Something the menus show changed (percent, sort mode).
    void commandStateChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    class Pane;

    void buildForm();
    void PostViewMessage(int message);
    void RebuildColumns();
    // Showing a level: the term, category or assignment chosen in its list (row 0 of terms
    // and categories is the overview), with the grid, the Details and the guide following.
    void showTerm(int row);
    void showCategory(int row);
    void showAssignment(int row);
    // The lists filled again from the records.
    void fillTermsList(int select);
    void fillCategoryList(int select);
    void fillAssignmentsList(int select);
    // The editing line, the Details and the guide for the grid's current cell.
    void onCellChanged();
    void connectLists();
    void connectGrid();
    void OnInitialUpdate();

    void onRowChosen(int list, int row);
    void onListFocused(int list);
    void UpdateDetails(short level, int index, int assignment);
    void SelectGridColumn(int column);
    void runViewMessage(int message);
    // The Details box for the grid's current column, computed again.
    void refreshDetails();
    void onHeaderClicked(int column);
    void showColumnGuide(int column);
    void deleteStudentRow();
    void refreshGridCaption();
    // After undo or redo: everything shown again from the records, at `place`.
    void showRestored(const StepPlace &place);

    CQuillaneDoc *m_doc;
    QuillaneSettings &m_settings;
    GradeGridModel *m_model;
    GradeGrid *m_grid = nullptr;
    LevelLists *m_lists = nullptr;
    DetailsPanel *m_details = nullptr;
    GuidePanel *m_guide = nullptr;
    QLabel *m_caption = nullptr;
    AutoSaver *m_autoSaver;
    std::unique_ptr<Pane> m_pane; // what the command parts see of the view
    std::unique_ptr<StructureCommands> m_structure;
    std::unique_ptr<BulkCommands> m_bulk;
    std::unique_ptr<MarkNoteCommands> m_notes;

    bool m_initialised = false;
    int m_focusList = Grid;
};
