#pragma once

#include "cstudent.h"

#include <QWidget>

class CQuillaneDoc;
struct StepPlace;
class ElidedLabel;
class GradeGrid;
class GradeGridModel;
class QLabel;
class QListWidget;
class CRegionButton;
class QPushButton;
class QTimer;
class QuillaneSettings;

// The gradebook editor, the pane of the "Gradebook" tab: the Terms, Category and Assignments
// lists that choose the level, their Add, Delete, Edit and move buttons, the Details box with
// the statistics of the current column, the guide panel, and the grade grid.
class CQuillaneView : public QWidget
{
    Q_OBJECT
public:
    // The view messages, run after the handler that posts them.
    enum ViewMessage {
        VM_REFRESH = 1,
        VM_RESORT = 2,
        VM_COLUMNS = 3,
        VM_REBIND = 4,
        VM_TERMS = 10,
        VM_CATEGORIES = 11
    };
    // Which control had the focus last: the Append, Delete and move commands act on it.
    enum FocusList { TermsList = 0, CategoryList = 1, AssignmentsList = 2, Grid = 3 };

    CQuillaneView(CQuillaneDoc *doc, QuillaneSettings &settings, QWidget *parent = nullptr);
    ~CQuillaneView() override;

    CQuillaneDoc *document() const { return m_doc; }
    GradeGrid *grid() const { return m_grid; }
    GradeGridModel *gridModel() const { return m_model; }
    QListWidget *termsList() const { return m_lists[0]; }
    QListWidget *categoryList() const { return m_lists[1]; }
    QListWidget *assignmentsList() const { return m_lists[2]; }
    CRegionButton *button(FocusList list, int which) const { return m_buttons[list][which]; }
    QString guideText() const;
    QString editingLine() const;
    QString detailsText() const; // "min max avg"
    // The marks above their maximum, where the Details show an assignment; else empty.
    QString detailsToolTip() const;
    QString gridCaption() const;
    int focusList() const { return m_focusList; }
    void setFocusList(FocusList list) { m_focusList = list; }
    QTimer *autoSaveTimer() const { return m_autoSave; }

    // Offers to keep an edit of the selected student that is still in progress.
    void CommitPendingEdit();
    void RebuildDisplayOrder(bool post);
    void PostViewMessage(int message);

    // Commands of the menus and the tool bar.
    void onAppend();
    void onDelete();
    void onMoveUp();
    void onMoveDown();
    void onUpdateNow();
    void onProperties();
    void onClassInformation();
    void onPercent();
    void onScale();
    void onSort(int mode);
    void onOptions();
    // The clipboard and bulk commands.
    static constexpr const char *clipboardFormat = "application/x-quillane-v2";
    static bool clipboardHasBlock();
    bool canCopyAssignments() const;
    void onCopy();
    void onCut();
    void onPaste();
    void onCopyStudents();
    void onClearFields();
    void onDropLowest();
    void onDropHighest();
    void onCalculator();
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

    // The buttons beside the lists.
    void addTerm();
    void deleteTerm();
    void editTerm();
    void addCategory();
    void deleteCategory();
    void editCategory();
    void addAssignment();
    void deleteAssignment();
    void editAssignment();
    void moveTerm(int step);
    void moveCategory(int step);
    void moveAssignment(int step);

signals:
    // Something the menus show changed (percent, sort mode).
    void commandStateChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void buildForm();
    void OnInitialUpdate();
    void startAutoSave(bool askWhenUnset);

    void onTermSelected(int row);
    void onCategorySelected(int row);
    void onAssignmentSelected(int row);
    void termSelectionSteps(int s);
    void categorySelectionSteps(int g);
    void assignmentSelectionSteps(int j);
    void fillTermsList(int select);
    void fillCategoryList(int select);
    void fillAssignmentsList(int select);
    void selectListRow(QListWidget *list, int row);
    int selectedRow(QListWidget *list) const;

    void UpdateDetails(short level, int index, int assignment);
    void ShowGuide(const QString &text);
    void SelectGridColumn(int column);
    void RebuildColumns();
    void runViewMessage(int message);
    void onCellChanged();
    // The Details box for the grid's current column, computed again.
    void refreshDetails();
    void onHeaderClicked(int column);
    void showColumnGuide(int column);
    void deleteStudentRow();
    void refreshGridCaption();
    // The first and last column of the grid's selection (the current column when none).
    std::pair<int, int> selectedColumns() const;
    // Copy; false (after placing an empty block) when no assignment columns are selected.
    bool copyAssignments();
    // How many students of this class stand where the copied text names another student.
    int studentsDifferingFrom(const QString &copiedText) const;
    void dropMarks(bool lowest);
    // After undo or redo: everything shown again from the records, at `place`.
    void showRestored(const StepPlace &place);

    CQuillaneDoc *m_doc;
    QuillaneSettings &m_settings;
    GradeGridModel *m_model;
    GradeGrid *m_grid = nullptr;
    QListWidget *m_lists[3] = {};
    QLabel *m_listLabels[3] = {};
    CRegionButton *m_buttons[3][3] = {}; // Add, Delete, Edit of each list
    QPushButton *m_moveButtons[3][2] = {};
    QLabel *m_details[3] = {};
    ElidedLabel *m_editing = nullptr;
    QLabel *m_guide = nullptr;
    QLabel *m_caption = nullptr;
    QTimer *m_autoSave;

    bool m_initialised = false;
    bool m_guideActive = false;
    bool m_autoSaving = false;
    QString m_lastGuide;
    int m_focusList = Grid;
    static constexpr int maxStudents = 999;
};
