// quillane-cli graph: the Graph tab's drawing as a picture or PDF, without a display.

#include "arguments.h"
#include "commands.h"
#include "gradebookio.h"
#include "graphfile.h"
#include "graphsource.h"
#include "leveloptions.h"
#include "printoutdata.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>

#include <algorithm>
#include <cstdio>

namespace
{
// Shared by the check of the positional words and the message for a missing --out.
const char *usage = "graph FILE --out OUT.png|svg|pdf [--type 0-6] [--term T] [--category G] "
                    "[--students all|P,Q,...] [--class-order] [--items all|V,W,...] "
                    "[--width W --height H]";

// The type the program starts with: 3-D vertical bars.
constexpr int defaultType = 3;

// The text after the last dot in lower case, so "Plot.PDF" gives "pdf". Without a dot it is empty,
// and for "a.b/plot" it is "b/plot"; runGraph refuses both.
std::string suffixOf(const std::string &path)
{
    const auto dot = path.rfind('.');
    std::string suffix = dot == std::string::npos ? "" : path.substr(dot + 1);
    // The unsigned char matters: std::tolower is undefined for the negative values a plain char
    // can hold.
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return suffix;
}

} // namespace

// Checks the file name, type and size before loading, so a mistake there is reported before a
// password is asked for. What depends on the class, the students and items, is checked afterwards.
void runGraph(const std::vector<std::string> &words)
{
    Arguments args(words,
                   {"out", "type", "term", "category", "students", "items", "width", "height"},
                   {"class-order"});
    args.expectPositional(1, usage);
    if (!args.has("out"))
        throw UsageError(std::string("usage: quillane-cli ") + usage);
    const std::string out = *args.text("out");
    const std::string suffix = suffixOf(out);
    if (suffix != "png" && suffix != "svg" && suffix != "pdf")
        throw UsageError("--out " + out + ": the file's name ends in .png, .svg or .pdf");
    const int type = args.integer("type", defaultType);
    requireRange("type", type, "a graph", "types", 0, 6);
    // Both sizes have defaults, 1600 by 1000, so one may be given without the other.
    const int width = args.integer("width", 1600);
    const int height = args.integer("height", 1000);
    if (width < 100 || height < 100 || width > GraphFile::maxPictureSide ||
        height > GraphFile::maxPictureSide)
        throw UsageError("--width and --height take 100 to " +
                         std::to_string(GraphFile::maxPictureSide) + " pixels");

    Gradebook gradebook = loadGradebook(args.positional()[0]);
    const PrintoutData data = chosenPrintoutData(args, gradebook.cls, gradebook.sortMode, false);
    if (data.students.empty() || data.items.empty())
        throw UsageError("there is nothing to draw: the level has no students or no items");
    // A line needs two points to run between, so a single item cannot be drawn this way.
    if (type == 0 && data.items.size() < 2)
        throw UsageError("a line graph (--type 0) needs at least two items");
    // Each student is one series of the graph, with one colour and one name in the legend.
    std::vector<bool> listed(static_cast<size_t>(gradebook.cls.GetStudentCount()));
    for (int student : data.students) {
        // With --students 2,5,2 the third entry finds its flag set and stops the command. at()
        // also throws for a position outside the class, which makes the plain index below valid.
        if (listed.at(static_cast<size_t>(student)))
            throw UsageError("--students " + std::to_string(student) +
                             ": a student is drawn once; the list names them twice");
        listed[static_cast<size_t>(student)] = true;
    }

    const GraphInput input = graphInputOf(data, type, true);
    // An A4 sheet on its side, 297 by 210 mm, leaves 277 by 190 mm inside the margins. The page
    // and the pixel size are both handed over, whatever the suffix.
    const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                           QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    QString error;
    // A failed write returns false with its reason in `error`, which is rethrown in the wording
    // the commands share.
    if (!GraphFile::write(input, QGuiApplication::font(), QSize(width, height), page,
                          QString::fromStdString(out), error))
        throw cannotWrite(out, error.toStdString());
}
