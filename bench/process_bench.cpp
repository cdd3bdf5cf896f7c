// Whole-process times of quillane-cli against the smallest programs that do the same kind of
// work: `--version` against /bin/true, `grades` of the 1,000-student class against `cat` of its
// file. The two commands of a pair run in turn; each figure is the best of the runs, so that
// a busy machine's slow runs drop out. The minor page faults (first touches of a page) of each
// command's last run follow: on a virtual machine each costs far more than on bare metal.
// With --no-huge-pages every command runs without transparent huge pages, as where the
// system grants none (prctl PR_SET_THP_DISABLE, which the commands inherit).
// Usage: process_bench BUILD_DIR [RUNS] [--no-huge-pages]

#include "filestorage.h"
#include "gradebookformat.h"
#include "processtiming.h"
#include "samplegradebook.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/prctl.h>

namespace
{
void comparePair(const char *title, const std::vector<std::string> &ours,
                 const std::vector<std::string> &reference, int runs)
{
    std::vector<double> a, b;
    long faultsA = 0, faultsB = 0;
    runOnce(ours); // warm the page cache
    runOnce(reference);
    for (int i = 0; i < runs; ++i) {
        a.push_back(runOnce(ours, &faultsA));
        b.push_back(runOnce(reference, &faultsB));
    }
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    std::printf("%-34s best %7.3f ms  median %7.3f ms | reference best %7.3f ms  median %7.3f ms "
                "| best/best %.2fx | page faults %ld, reference %ld\n",
                title, a.front(), a[a.size() / 2], b.front(), b[b.size() / 2],
                a.front() / b.front(), faultsA, faultsB);
}
} // namespace

int main(int argc, char **argv)
{
    const std::string build = argc > 1 ? argv[1] : "build";
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
    if (argc > 3 && std::string(argv[3]) == "--no-huge-pages" &&
        prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0) != 0) {
        std::perror("process_bench: transparent huge pages could not be switched off");
        return 1;
    }
    const std::string cli = build + "/bin/quillane-cli";
    const std::string file =
        (std::filesystem::temp_directory_path() / "quillane-bench-1000.QL2").string();
    if (!std::filesystem::exists(file)) {
        const SampleShape shape{
            .students = 1000, .terms = 4, .categories = 5, .assignments = 10, .attendanceDates = 0};
        std::string error;
        if (!saveFileSafely(file, writeGradebook(makeSampleGradebook(shape)), false, error)) {
            std::fprintf(stderr, "process_bench: %s\n", error.c_str());
            return 1;
        }
    }
    comparePair("quillane-cli --version", {cli, "--version"}, {"/bin/true"}, runs);
    comparePair("quillane-cli grades FILE --term 0", {cli, "grades", file, "--term", "0"},
                {"/bin/cat", file}, runs);
    return 0;
}
