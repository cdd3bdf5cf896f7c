#pragma once

#include "csvimport.h"

#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

class CClass;

// Adding students from a class list, by the rules of Student Properties' Import: each student
// entry comes from a column of its own, a line becomes a student when it has a first and a
// last name, and the entries are taken as they stand in the file.
class StudentImport
{
public:
    // The student entries, in the order of the Import dialog's fields.
    enum Field { Id, ParentName, ParentEmail, PhoneHome, PhoneWork, FirstName, LastName };
    static constexpr int fieldCount = 7;

    // Which column each entry comes from, counted from 1; 0: not imported.
    struct Columns {
        bool heading = true; // the first line names the columns
        int columns[fieldCount] = {1, 0, 0, 0, 0, 2, 3};
    };

    enum class Duplicates { Skip, Add };

    // The most students a class holds: the editor's grid offers no line for a new student
    // beyond them.
    static constexpr int maxClassStudents = 999;

    // What an import did: the students it added, and the lines it did not add, by reason.
    struct Outcome {
        int added = 0;
        std::vector<int> withoutName;    // no first or no last name
        std::vector<int> alreadyInClass; // the student is in the class already
        std::vector<int> classFull;      // a student the class had no room left for
    };

    // What the first line of a class list proposes: the column of each entry that one of its
    // headings names, in English, German, French or Spanish ("Last Name", "Nachname", "Nom",
    // "Apellidos", "E-Mail Erziehungsberechtigte"...), case and accents aside.
    struct Proposal {
        bool heading = false;         // a heading was recognised: the line is no student
        int columns[fieldCount] = {}; // 0 where no heading names the entry
    };
    static Proposal proposeColumns(const CsvTable &table);
    // The entry a column heading names, or -1; `strength` tells a heading that says it plainly
    // (2: "Nachname", "E-Mail Eltern") from one that may mean it (1: "Name", "E-Mail"), so that
    // the plainer one wins where two columns name the same entry.
    static int fieldOfHeading(std::string_view heading, int *strength = nullptr);

    // Why a list gives no student with the columns chosen, for the messages that say so.
    struct NoStudent {
        enum Kind {
            None,             // a line has both names: the list gives students
            NoStudentLines,   // nothing below the heading (or nothing at all)
            OneFieldPerLine,  // most lines are one field: most likely another separator
            NoNameColumn,     // no column for the first or the last name (0)
            ColumnsPastLines, // the name columns lie beyond the widest line
            NoLineWithNames,  // within the lines, but no line fills both
        };
        Kind kind = None;
        CsvTable::Separator separator = CsvTable::Separator::Comma;
        bool heading = false; // the first line is a heading
        size_t widest = 0;    // the most fields of a student line
        int first = 0;        // the columns of the first and last name
        int last = 0;
    };
    NoStudent whyNoStudent() const;

    // Reads `table`, which must outlive the import (a temporary is refused).
    StudentImport(const CsvTable &table, const Columns &columns);
    StudentImport(const CsvTable &&, const Columns &) = delete;

    // The first row of students: the second when the first is the heading.
    size_t firstRow() const;
    // The entries of `row`, by Field.
    std::array<std::string, fieldCount> entries(size_t row) const;
    bool hasName(size_t row) const;
    // The rows from `from` on whose student `cls` holds already: the same ID when the row has
    // one, otherwise the same first and last name (blanks around them and the case of ASCII
    // letters aside).
    std::vector<size_t> rowsAlreadyIn(const CClass &cls, size_t from) const;
    // Adds the student of every row from `from` on that has a first and a last name, at the end
    // of the class; with Duplicates::Skip, not those already in it (students added by this
    // import included: a line that repeats one adds nobody). Once the class holds
    // `maxStudents`, the students of the lines after are left out (listed as classFull).
    Outcome addStudents(CClass &cls, size_t from, Duplicates duplicates,
                        int maxStudents = std::numeric_limits<int>::max()) const;

private:
    const CsvTable &m_table;
    Columns m_columns;
};

// A bounded list of line numbers for a message: "line 7", "lines 3 and 5", "lines 3, 5, 9 and
// 199,993 more"; at most `shown` numbers are written out.
std::string formatLineList(const std::vector<int> &lines, size_t shown = 3);
