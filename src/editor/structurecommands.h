#pragma once

#include "propertydialogs.h"

#include <optional>

class CClass;
class CQuillaneDoc;
class EditorPane;
class LevelLists;
struct StepPlace;

// Add, Delete, Edit and the moves of terms, categories and assignments. The three lists share
// one way of doing each command (check, ask, change the records in one step, which settles the
// typed row first, show the result); what differs between them is in one table of levels.
class StructureCommands
{
public:
    explicit StructureCommands(EditorPane &pane);

    void add(int list);
    void remove(int list);
    void editSelected(int list);
    // Edits entry `row` of `list` (term and category rows count the overview as 0); true when
    // the teacher changed it.
    bool edit(int list, int row);
    void move(int list, int step);
    // Gives every other term the categories of the term shown (see copyCategoriesToOtherTerms
    // of the model), as one step; asks first when other terms have categories already.
    void copyCategoriesToOtherTerms();

private:
    // The fields of a term, category or assignment as its setup dialog edits them.
    using Fields = CAssignmentPropertiesDlg::Values;
    enum class Command { Delete, Edit, Move };

    std::optional<Fields> askFields(int list, const Fields &shown,
                                    const StatisticTexts &statistics);
    Fields fieldsOf(int list, int row) const;
    StatisticTexts statisticsOf(int list, int row) const;
    // Whether `row` of `list` may take the command; tells the teacher why not.
    bool allowed(int list, int row, Command command) const;
    // How many entries of `list` exist (without the overview row).
    int last(int list) const;
    StepPlace place(int list, int row, Command command) const;

    void insert(CClass &records, int list, const Fields &fields) const;
    void erase(CClass &records, int list, int row) const;
    void store(CClass &records, int list, int row, const Fields &fields) const;
    void reorder(CClass &records, int list, int from, int to) const;

    void showAfterAdd(int list);
    void showAfterDelete(int list, int row);
    void showAfterEdit(int list, int row, bool changed);
    void showAfterMove(int list, int row);

    EditorPane &m_pane;
    CQuillaneDoc &m_doc;
    LevelLists &m_lists;
};
