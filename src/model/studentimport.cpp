#include "studentimport.h"

#include "cclass.h"
#include "numbertext.h"

#include <algorithm>
#include <initializer_list>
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

// A heading as words: lower case, accents and punctuation aside ("Schüler-Nr." is "schuler",
// "nr"; "E-Mail" is "email"; "N.º" is "no").
std::vector<std::string> headingWords(std::string_view heading)
{
    std::string folded;
    for (size_t i = 0; i < heading.size();) {
        const auto c = static_cast<unsigned char>(heading[i]);
        char32_t code = c;
        size_t length = 1;
        if (c >= 0xC0 && c < 0xE0 && i + 1 < heading.size()) {
            code = char32_t(c & 0x1F) << 6 | (static_cast<unsigned char>(heading[i + 1]) & 0x3F);
            length = 2;
        } else if (c >= 0xE0) {
            length = c >= 0xF0 ? 4 : 3;
            code = 0; // beyond the Latin letters that headings use: a space
        }
        i += length;
        if (code >= 'A' && code <= 'Z')
            code += 'a' - 'A';
        else if (code >= 0xC0 && code <= 0xDE && code != 0xD7)
            code += 0x20; // À to Þ as à to þ
        if ((code >= 'a' && code <= 'z') || (code >= '0' && code <= '9'))
            folded += static_cast<char>(code);
        else if (code >= 0xE0 && code <= 0xE5)
            folded += 'a';
        else if (code == 0xE6)
            folded += "ae";
        else if (code == 0xE7)
            folded += 'c';
        else if (code >= 0xE8 && code <= 0xEB)
            folded += 'e';
        else if (code >= 0xEC && code <= 0xEF)
            folded += 'i';
        else if (code == 0xF1)
            folded += 'n';
        else if ((code >= 0xF2 && code <= 0xF6) || code == 0xF8 || code == 0xBA)
            folded += 'o'; // º too: "Nº" is "no"
        else if (code >= 0xF9 && code <= 0xFC)
            folded += 'u';
        else if (code == 0xFD || code == 0xFF)
            folded += 'y';
        else if (code == 0xDF)
            folded += "ss";
        else if (code == 0xAA)
            folded += 'a';
        else
            folded += ' ';
    }
    std::vector<std::string> words;
    for (size_t i = 0; i < folded.size();) {
        const size_t start = folded.find_first_not_of(' ', i);
        if (start == std::string::npos)
            break;
        const size_t end = std::min(folded.find(' ', start), folded.size());
        words.push_back(folded.substr(start, end - start));
        i = end;
    }
    // "E-Mail" and "e mail" are one word, and so is "N.º" ("n", "o").
    for (size_t w = 0; w + 1 < words.size(); ++w)
        if ((words[w] == "e" && words[w + 1].rfind("mail", 0) == 0) ||
            (words[w] == "n" && words[w + 1] == "o")) {
            words[w] += words[w + 1];
            words.erase(words.begin() + static_cast<std::ptrdiff_t>(w) + 1);
        }
    return words;
}

bool anyWord(const std::vector<std::string> &words, std::initializer_list<std::string_view> list)
{
    for (const std::string &word : words)
        for (std::string_view entry : list)
            if (word == entry)
                return true;
    return false;
}

// Words that begin with one of `list`: German runs words together ("Telefonnummer").
bool anyWordStarting(const std::vector<std::string> &words,
                     std::initializer_list<std::string_view> list)
{
    for (const std::string &word : words)
        for (std::string_view entry : list)
            if (word.rfind(entry, 0) == 0)
                return true;
    return false;
}

bool anyWordEnding(const std::vector<std::string> &words,
                   std::initializer_list<std::string_view> list)
{
    for (const std::string &word : words)
        for (std::string_view entry : list)
            if (word.size() > entry.size() &&
                word.compare(word.size() - entry.size(), entry.size(), entry) == 0)
                return true;
    return false;
}

bool namesParent(const std::vector<std::string> &words)
{
    return anyWordStarting(words, {"parent", "guardian", "eltern", "erziehungsberecht",
                                   "sorgeberecht", "mutter", "vater", "mother", "father", "tuteur",
                                   "tutor", "padre", "madre", "responsable"}) ||
           anyWord(words, {"mere", "pere"});
}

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

int StudentImport::fieldOfHeading(std::string_view heading, int *strength)
{
    const std::vector<std::string> words = headingWords(heading);
    const bool parent = namesParent(words);
    int field = -1;
    int plain = 2;
    // The parents' contacts first: "E-Mail Erziehungsberechtigte" is an address, "Name der
    // Eltern" no student's name.
    if (anyWordStarting(words, {"email", "mail", "courriel", "correo"}) ||
        anyWord(words, {"mel"})) {
        field = ParentEmail;
        plain = parent ? 2 : 1;
    } else if (anyWordStarting(words, {"telefon", "phone", "telephone", "handy", "mobil",
                                       "portable", "movil", "celular", "festnetz"}) ||
               anyWord(words, {"tel", "tlf", "tfno"})) {
        const bool work = anyWordStarting(
            words, {"work", "office", "business", "arbeit", "dienst", "beruf", "geschaft", "firma",
                    "travail", "professionn", "bureau", "trabajo", "oficina", "laboral"});
        const bool home = anyWordStarting(
            words, {"home", "privat", "festnetz", "domicile", "maison", "casa", "particular"});
        field = work ? PhoneWork : PhoneHome;
        plain = parent || work || home ? 2 : 1;
    } else if (parent) {
        field = ParentName;
    } else if (anyWord(words, {"first", "firstname", "firstnames", "forename", "forenames", "given",
                               "givenname", "givennames", "prenom", "prenoms", "nombre", "nombres",
                               "rufname"}) ||
               anyWordStarting(words, {"vorname"})) {
        field = FirstName;
    } else if (anyWord(words, {"last", "lastname", "surname", "surnames", "family", "familyname",
                               "nom", "noms", "apellido", "apellidos", "zuname", "zunamen"}) ||
               anyWordStarting(words, {"nachname", "familienname"})) {
        field = LastName;
    } else if (anyWord(words, {"name", "names"})) {
        field = LastName; // "Name" alone: the family name, as lists sort by it
        plain = 1;
    } else if ((anyWord(words, {"id", "ids", "nr", "no", "n", "num", "number", "numero",
                                "matricule", "matricula", "code", "kennung", "identifiant",
                                "identification", "identificacion"}) ||
                anyWordEnding(words, {"nummer", "nr"})) &&
               !anyWordStarting(words, {"haus", "post", "plz", "zip"})) {
        field = Id; // not the house number or the postcode of an address
    }
    if (strength)
        *strength = field < 0 ? 0 : plain;
    return field;
}

StudentImport::Proposal StudentImport::proposeColumns(const CsvTable &table)
{
    Proposal proposal;
    if (table.rowCount() == 0)
        return proposal;
    // Columns are typed with at most four digits.
    constexpr size_t mostColumns = 9999;
    const std::vector<std::string> headings = table.fields(0);
    // A heading line read with the wrong separator is one field holding the others: it is a
    // heading line that names no column, so that no line is taken apart at the wrong sign.
    if (headings.size() == 1 && headings[0].find_first_of(",;\t") != std::string::npos &&
        fieldOfHeading(headings[0]) >= 0) {
        proposal.heading = true;
        return proposal;
    }
    int strengths[fieldCount] = {};
    size_t named = 0;
    for (size_t c = 0; c < headings.size() && c < mostColumns; ++c) {
        int strength = 0;
        int field = fieldOfHeading(headings[c], &strength);
        if (field < 0)
            continue;
        ++named;
        // A second phone as plain as the first is the work phone.
        if (field == PhoneHome && proposal.columns[PhoneHome] != 0 &&
            proposal.columns[PhoneWork] == 0 && strength == strengths[PhoneHome])
            field = PhoneWork;
        if (proposal.columns[field] == 0 || strength > strengths[field]) {
            proposal.columns[field] = static_cast<int>(c) + 1;
            strengths[field] = strength;
        }
    }
    // One word that looks like a heading among other fields may be a student's name (Anne
    // Parent): a heading line names two columns, or all of its own.
    proposal.heading = named >= 2 || (named >= 1 && named == headings.size());
    if (!proposal.heading)
        std::fill(std::begin(proposal.columns), std::end(proposal.columns), 0);
    return proposal;
}

StudentImport::NoStudent StudentImport::whyNoStudent() const
{
    NoStudent why;
    why.separator = m_table.separator();
    why.heading = m_columns.heading;
    why.first = m_columns.columns[FirstName];
    why.last = m_columns.columns[LastName];
    for (size_t row = firstRow(); row < m_table.rowCount(); ++row) {
        if (why.first > 0 && why.last > 0 && !m_table.field(row, why.first).empty() &&
            !m_table.field(row, why.last).empty())
            return why; // None: this line is a student
        why.widest = std::max(why.widest, m_table.fieldCount(row));
    }
    // Lines of one field, most of them or the first one holding other signs: a list separated
    // by another sign than the one it was read with (where a quoted field holds that sign, its
    // line may still split in two).
    size_t lines = 0, single = 0;
    for (size_t row = 0; row < m_table.rowCount(); ++row) {
        const size_t fields = m_table.fieldCount(row);
        if (fields == 1 && m_table.field(row, 1).empty())
            continue; // a blank line
        ++lines;
        single += fields == 1 ? 1 : 0;
    }
    if (m_table.rowCount() <= firstRow())
        why.kind = NoStudent::NoStudentLines;
    else if ((lines > 0 && 2 * single > lines) ||
             (m_table.fieldCount(0) == 1 &&
              m_table.field(0, 1).find_first_of(",;\t") != std::string::npos))
        why.kind = NoStudent::OneFieldPerLine;
    else if (why.first == 0 || why.last == 0)
        why.kind = NoStudent::NoNameColumn;
    else if (why.widest < static_cast<size_t>(std::max(why.first, why.last)))
        why.kind = NoStudent::ColumnsPastLines;
    else
        why.kind = NoStudent::NoLineWithNames;
    return why;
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
