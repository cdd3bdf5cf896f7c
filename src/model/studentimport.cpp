#include "studentimport.h"

#include "cclass.h"
#include "numbertext.h"

#include <unordered_set>

namespace
{

// A name as the import compares it: blanks around it and the case of ASCII letters aside.
std::string nameKey(const std::string &first, const std::string &last)
{
    std::string key = trimmed(first) + '\x1F' + trimmed(last);
    for (char &ch : key)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return key;
}

// The students of a class as the import finds them: by ID, and by name.
class KnownStudents
{
public:
    explicit KnownStudents(const CClass &cls)
    {
        for (const CStudent &student : cls.m_arrStudents)
            add(student.m_strID, student.m_strFirstName, student.m_strLastName);
    }
    void add(const std::string &id, const std::string &first, const std::string &last)
    {
        if (const std::string key = trimmed(id); !key.empty())
            m_ids.insert(key);
        m_names.insert(nameKey(first, last));
    }
    bool has(const std::string &id, const std::string &first, const std::string &last) const
    {
        // An ID says who the student is; only a line without one is matched by name.
        if (const std::string key = trimmed(id); !key.empty())
            return m_ids.count(key) > 0;
        return m_names.count(nameKey(first, last)) > 0;
    }

private:
    std::unordered_set<std::string> m_ids;
    std::unordered_set<std::string> m_names;
};

std::string grouped(long long number)
{
    std::string digits = std::to_string(number);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<size_t>(i), ",");
    return digits;
}
} // namespace

StudentImport::StudentImport(const CsvTable &table, const Columns &columns)
    : m_table(table), m_columns(columns)
{
}

size_t StudentImport::firstRow() const
{
    return m_columns.heading ? 1 : 0;
}

std::array<std::string, StudentImport::fieldCount> StudentImport::entries(size_t row) const
{
    std::array<std::string, fieldCount> texts;
    for (int field = 0; field < fieldCount; ++field)
        if (m_columns.columns[field] > 0)
            texts[static_cast<size_t>(field)] = m_table.field(row, m_columns.columns[field]);
    return texts;
}

bool StudentImport::hasName(size_t row) const
{
    const auto texts = entries(row);
    return !texts[FirstName].empty() && !texts[LastName].empty();
}

std::vector<size_t> StudentImport::rowsAlreadyIn(const CClass &cls, size_t from) const
{
    const KnownStudents known(cls);
    std::vector<size_t> rows;
    for (size_t row = from; row < m_table.rowCount(); ++row) {
        const auto texts = entries(row);
        if (known.has(texts[Id], texts[FirstName], texts[LastName]))
            rows.push_back(row);
    }
    return rows;
}

StudentImport::Outcome StudentImport::addStudents(CClass &cls, size_t from, Duplicates duplicates,
                                                  int maxStudents) const
{
    KnownStudents known(cls);
    Outcome outcome;
    for (size_t row = from; row < m_table.rowCount(); ++row) {
        const auto texts = entries(row);
        if (texts[FirstName].empty() || texts[LastName].empty()) {
            outcome.withoutName.push_back(m_table.line(row));
            continue;
        }
        if (duplicates == Duplicates::Skip &&
            known.has(texts[Id], texts[FirstName], texts[LastName])) {
            outcome.alreadyInClass.push_back(m_table.line(row));
            continue;
        }
        if (cls.GetStudentCount() >= maxStudents) {
            outcome.classFull.push_back(m_table.line(row));
            continue;
        }
        CStudent &student = cls.AddStudent(texts[Id], texts[FirstName]);
        student.m_strParentName = texts[ParentName];
        student.m_strParentEmail = texts[ParentEmail];
        student.m_strPhoneHome = texts[PhoneHome];
        student.m_strPhoneWork = texts[PhoneWork];
        student.m_strLastName = texts[LastName];
        known.add(texts[Id], texts[FirstName], texts[LastName]);
        ++outcome.added;
    }
    return outcome;
}

std::string formatLineList(const std::vector<int> &lines, size_t shown)
{
    if (lines.empty())
        return {};
    std::string text = lines.size() == 1 ? "line " : "lines ";
    // Written out: all when they fit, else `shown` of them and the count of the others.
    const size_t written = lines.size() <= shown ? lines.size() : std::max<size_t>(shown, 1);
    for (size_t i = 0; i < written; ++i) {
        if (i > 0)
            text += i + 1 == lines.size() ? " and " : ", ";
        text += grouped(lines[i]);
    }
    if (written < lines.size())
        text += " and " + grouped(static_cast<long long>(lines.size() - written)) + " more";
    return text;
}
