// The reports of a whole class from the command line: one call of `quillane-cli report FILE
// --student all --out DIR` (and the same to standard output, without the files' synced writes)
// against one call for each student, in German (each call of which starts the drawing program,
// Qt and the translation) and in English. The ways run in turn; the figures are the best and
// the median of the runs.
// Usage: reports_bench BUILD_DIR [RUNS]

#include "filestorage.h"
#include "gradebookformat.h"
#include "processtiming.h"
#include "samplegradebook.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
constexpr int classSize = 34;

struct Figures {
    double best;
    double median;
};

Figures figuresOf(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return {times.front(), times[times.size() / 2]};
}

void compare(const std::string &cli, const std::string &file, const std::string &folder,
             const std::string &language, int runs)
{
    std::vector<std::string> report = {cli};
    if (!language.empty())
        report.insert(report.end(), {"--language", language});
    report.insert(report.end(), {"report", file, "--term", "1", "--student"});
    std::vector<std::string> toStandardOutput = report;
    toStandardOutput.push_back("all");
    std::vector<std::string> toFolder = toStandardOutput;
    toFolder.insert(toFolder.end(), {"--out", folder});
    const auto oneByOne = [&] {
        double total = 0;
        for (int student = 0; student < classSize; ++student) {
            std::vector<std::string> single = report;
            single.push_back(std::to_string(student));
            total += runOnce(single);
        }
        return total;
    };
    runOnce(toFolder); // warm the page cache
    oneByOne();
    std::vector<double> files, output, apart;
    for (int i = 0; i < runs; ++i) {
        files.push_back(runOnce(toFolder));
        output.push_back(runOnce(toStandardOutput));
        apart.push_back(oneByOne());
    }
    const Figures a = figuresOf(files), b = figuresOf(output), c = figuresOf(apart);
    std::printf("%s, %d reports:\n"
                "  one call, a file each (--out):  best %7.1f ms  median %7.1f ms\n"
                "  one call, standard output:      best %7.1f ms  median %7.1f ms\n"
                "  %d calls, one report each:      best %7.1f ms  median %7.1f ms | best/best "
                "%.1fx the call with --out, %.1fx the one to standard output\n",
                language.empty() ? "English" : language.c_str(), classSize, a.best, a.median,
                b.best, b.median, classSize, c.best, c.median, c.best / a.best, c.best / b.best);
}
} // namespace

int main(int argc, char **argv)
{
    const std::string build = argc > 1 ? argv[1] : "build";
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    const std::string cli = build + "/bin/quillane-cli";
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "quillane-reports-bench";
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "class.QL2").string();
    // A class of a German half-year: two terms, four categories of eight assignments.
    const SampleShape shape{
        .students = classSize, .terms = 2, .categories = 4, .assignments = 8, .attendanceDates = 0};
    std::string error;
    if (!saveFileSafely(file, writeGradebook(makeSampleGradebook(shape)), false, error)) {
        std::fprintf(stderr, "reports_bench: %s\n", error.c_str());
        return 1;
    }
    compare(cli, file, (folder / "de").string(), "de", runs);
    compare(cli, file, (folder / "en").string(), "", runs);
    std::filesystem::remove_all(folder);
    return 0;
}
