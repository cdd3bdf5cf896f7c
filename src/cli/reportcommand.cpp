// quillane-cli report: a student's e-mailed report, as its HTML part; for several students at
// once (the gradebook and the translation read once), one after the other or a file each.

#include "arguments.h"
#include "commands.h"
#include "gradebookio.h"
#include "leveloptions.h"
#include "printoutdata.h"
#include "studentreport.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace
{
const char *usage = "report FILE --student P|all|P,Q,... [--term T] [--categories all|G,H,...] "
                    "[--out OUT.html|DIR] [--class-order]";

// The longest name given to a report file, in bytes, before its number and suffix: far below
// the 255 bytes a file name may have.
constexpr size_t maxNameBytes = 120;

// The name of a student's report file, without its suffix: the ID, or for a student without
// one the first and last name. Whatever a file name cannot hold, or holds awkwardly in a
// script or on another system (slashes, blanks, quotes, control characters...), becomes "_";
// a name that would be hidden or read as an option gets "_" in front.
std::string safeFileName(const CStudent &student)
{
    auto trimmed = [](const std::string &text) {
        const size_t first = text.find_first_not_of(" \t");
        return first == std::string::npos
                   ? std::string()
                   : text.substr(first, text.find_last_not_of(" \t") - first + 1);
    };
    std::string name = trimmed(student.m_strID);
    if (name.empty())
        name = trimmed(trimmed(student.m_strFirstName) + " " + trimmed(student.m_strLastName));
    if (name.empty())
        name = "student";
    for (char &c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f ||
            std::string_view(" /\\:*?\"<>|").find(c) != std::string_view::npos)
            c = '_';
    }
    if (name.front() == '.' || name.front() == '-')
        name.insert(name.begin(), '_');
    if (name.size() > maxNameBytes) {
        size_t end = maxNameBytes;
        while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
            --end; // not inside a character of several bytes
        name.resize(end);
    }
    return name;
}

// The file names of `students`' reports in `folder`, by class position, each used once: a name
// that two students share gets "-2", "-3"... for the later ones in class order, so that a
// student's file keeps its name whatever order the reports are written in.
std::map<int, std::string> reportPaths(const CClass &cls, std::vector<int> students,
                                       const std::filesystem::path &folder)
{
    std::sort(students.begin(), students.end());
    students.erase(std::unique(students.begin(), students.end()), students.end());
    std::set<std::string> used;
    std::map<int, std::string> paths;
    for (int student : students) {
        const std::string name = safeFileName(cls.GetStudent(student));
        std::string chosen = name;
        for (int number = 2; !used.insert(chosen).second; ++number)
            chosen = name + "-" + std::to_string(number);
        paths[student] = (folder / (chosen + ".html")).string();
    }
    return paths;
}

// Writes one report: to standard output without a file's path, else into that file, whole or
// not at all (writeOutput).
void writeReport(const std::string &html, const std::string &path)
{
    writeOutput(path.empty() ? "-" : path, html + "\n");
}
} // namespace

void runReport(const std::vector<std::string> &words, const PrintoutTexts &texts)
{
    Arguments args(words, {"student", "term", "categories", "out"}, {"class-order"});
    args.expectPositional(1, usage);
    if (!args.has("student"))
        throw UsageError(std::string("usage: quillane-cli ") + usage);
    Gradebook gradebook = loadGradebook(args.positional()[0]);
    const CClass &cls = gradebook.cls;
    PrintoutData data;
    data.cls = &cls;
    data.texts = texts;
    data.term = args.integer("term", 0);
    selectTerm(cls, data.term);
    const std::vector<int> students = chosenStudents(args, "student", cls, gradebook.sortMode);
    if (students.empty())
        throw UsageError("--student all: the gradebook has no students");
    if (data.term != 0)
        for (int group :
             parseSelection(args.text("categories"), "categories", 1, cls.GetGroupCount() - 1))
            data.items.push_back(static_cast<unsigned>(group));
    std::sort(data.items.begin(), data.items.end());

    // One student's report goes into the file --out names; the reports of several students each
    // into a file of its own in the folder --out names.
    const std::string chosen = args.text("student").value_or("");
    const bool oneStudent = chosen != "all" && chosen.find(',') == std::string::npos;
    if (oneStudent) {
        writeReport(BuildStudentReport(data, students.front()).html, args.text("out").value_or(""));
        return;
    }
    std::map<int, std::string> paths;
    if (const auto out = args.text("out")) {
        std::error_code error;
        std::filesystem::create_directories(*out, error);
        if (error || !std::filesystem::is_directory(*out))
            throw std::runtime_error("cannot make the folder " + *out + ": " +
                                     (error ? error.message() : "a file has that name"));
        paths = reportPaths(cls, students, *out);
    }
    // The files' paths, one a line in the order of the reports, once they are all written.
    std::string written;
    for (int student : students) {
        const std::string &path = paths[student];
        writeReport(BuildStudentReport(data, student).html, path);
        if (!path.empty())
            written += path + "\n";
    }
    std::fputs(written.c_str(), stdout);
}
