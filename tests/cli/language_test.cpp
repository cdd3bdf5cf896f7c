// quillane-cli --language: the words of reports, printouts and graphs in the language asked
// for, with its decimal sign; English by default whatever the environment's language; data
// commands unchanged; an unknown language refused.

#include "clifixture.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace
{
class CliLanguage : public Cli
{
protected:
    void SetUp() override
    {
        Cli::SetUp();
        std::string error;
        ASSERT_TRUE(saveFileSafely(path("class.QL2"), writeGradebook(gradedClass()), false, error));
        file = path("class.QL2");
    }

    std::string file;
};

// The environment of a German desktop, which quillane-cli does not follow by itself.
const std::string germanDesktop = "LANGUAGE=de LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8";
} // namespace

TEST_F(CliLanguage, ReportSpeaksTheLanguageAskedForWithItsDecimalSign)
{
    const std::string report = "report " + file + " --student 0 --term 1";
    const CliResult english = run(report);
    ASSERT_EQ(english.status, 0) << english.err;
    struct Case {
        std::string arguments;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {report + " --language de",
         {"Ø: 83,3<br>", "<td>Bezeichnung</td><td>Gewichtung</td><td>Note</td>",
          "<td>Q2</td><td>50,00</td><td>90,0</td>"}},
        // A locale, and the option before the command.
        {"--language de_DE.UTF-8 " + report, {"Ø: 83,3<br>", "<td>Bezeichnung</td>"}},
        {report + " --language fr", {"Moy.\u00a0: 83,3<br>", "<td>Intitulé</td>"}},
        {report + " --language es", {"Media: 83,3<br>", "<td>Ponderación</td>"}},
        // The term's name is the gradebook's own: never translated.
        {report + " --language de", {"Term 1</p>"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments);
        const CliResult r = run(c.arguments);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        for (const std::string &text : c.texts)
            EXPECT_NE(r.out.find(text), std::string::npos) << text << "\n" << r.out;
        EXPECT_EQ(r.out.find("83.3"), std::string::npos);
    }
    // English, asked for or not, on any desktop, is what it always was.
    for (const CliResult &same : {run(report + " --language en"), run(report, germanDesktop),
                                  run("--language en_GB " + report, germanDesktop)}) {
        EXPECT_EQ(same.status, 0) << same.err;
        EXPECT_EQ(same.out, english.out);
    }
    EXPECT_NE(english.out.find("Avg: 83.3<br>"), std::string::npos) << english.out;
}

// Every student's report in one call, the translation read once: the same words as one call
// for each student.
TEST_F(CliLanguage, ReportsOfTheWholeClassInOneCallSpeakTheLanguageToo)
{
    for (const std::string language : {"de", "fr_FR.UTF-8"}) {
        SCOPED_TRACE(language);
        const std::string folder = path("reports-" + language);
        const CliResult r = run("--language " + language + " report " + file +
                                " --student all --term 1 --out " + folder);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, folder + "/S3.html\n" + folder + "/S1.html\n" + folder + "/S2.html\n");
        for (const auto &[position, id] : {std::pair{0, "S3"}, {1, "S1"}, {2, "S2"}}) {
            std::string written, error;
            ASSERT_TRUE(readWholeFile(folder + "/" + id + ".html", written, error)) << error;
            const CliResult single = run("report " + file + " --term 1 --student " +
                                         std::to_string(position) + " --language " + language);
            EXPECT_EQ(written, single.out);
            EXPECT_NE(written.find(language == "de" ? "Bezeichnung" : "Intitulé"),
                      std::string::npos)
                << written;
        }
    }
}

TEST_F(CliLanguage, DataCommandsWriteTheSameInEveryLanguage)
{
    for (const std::string &command : {"grades " + file + " --term 1",
                                       "stats " + file +
                                           " --term 1 --level 2 --index 1 "
                                           "--assignment 1",
                                       "export " + file + " --term 1 --csv -", "dump " + file}) {
        SCOPED_TRACE(command);
        const CliResult english = run(command);
        ASSERT_EQ(english.status, 0) << english.err;
        const CliResult german = run(command + " --language de", germanDesktop);
        EXPECT_EQ(german.status, 0) << german.err;
        EXPECT_EQ(german.out, english.out);
    }
}

TEST_F(CliLanguage, UnknownLanguagesAreRefused)
{
    const std::string report = "report " + file + " --student 0";
    const std::string cases[] = {
        report + " --language xx",
        report + " --language ''",
        "--language pt_BR " + report,
        "grades " + file + " --language klingon",
        report + " --language de --language fr",
        report + " --language",
        "--language de",
    };
    for (const std::string &arguments : cases) {
        SCOPED_TRACE(arguments);
        const CliResult r = run(arguments);
        expectOneLineError(r);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
    }
    const CliResult unknown = run(report + " --language xx");
    EXPECT_NE(unknown.err.find("unknown language \"xx\""), std::string::npos) << unknown.err;
    EXPECT_NE(unknown.err.find("en, de, fr, es"), std::string::npos) << unknown.err;
}

// The shared libraries `program` loads at its start, by name without version ("libQt6Gui").
static std::set<std::string> neededLibraries(const std::string &program)
{
    int status = 0;
    const std::string dynamic = commandOutput("readelf -d " + program + " 2>&1", &status);
    EXPECT_EQ(status, 0) << dynamic;
    const std::regex needed(R"(\(NEEDED\).*\[(lib[^.\]]+))");
    std::set<std::string> libraries;
    for (std::sregex_iterator it(dynamic.begin(), dynamic.end(), needed), end; it != end; ++it)
        libraries.insert((*it)[1]);
    EXPECT_FALSE(libraries.empty()) << dynamic;
    return libraries;
}

// The translated words come from the drawing program: quillane-cli itself loads no Qt, so that a
// script's call starts at once.
TEST_F(CliLanguage, QuillaneCliLinksNoQt)
{
    // Only Qt is looked for: a sanitizer's build links its runtimes besides the usual ones.
    for (const std::string &library : neededLibraries(QUILLANE_CLI))
        EXPECT_NE(library.rfind("libQt", 0), 0u) << library;
}

#ifdef QUILLANE_CLI_PRINT
// The drawing program draws printouts and graphs with Qt's GUI library alone: it starts
// without the widgets and the printing dialogs of the window.
TEST_F(CliLanguage, DrawingProgramLinksNoWidgets)
{
    const std::set<std::string> libraries = neededLibraries(QUILLANE_CLI_DRAW);
    EXPECT_TRUE(libraries.count("libQt6Gui")) << ::testing::PrintToString(libraries);
    for (const char *library : {"libQt6Widgets", "libQt6PrintSupport", "libQt6SvgWidgets"})
        EXPECT_FALSE(libraries.count(library)) << library;
}

// Its help says what it runs: the drawing commands and the translated report.
TEST_F(CliLanguage, DrawingProgramSaysWhatItRuns)
{
    int status = -1;
    const std::string help = commandOutput(std::string(QUILLANE_CLI_DRAW) + " --help", &status);
    EXPECT_EQ(status, 0);
    for (const char *text : {"print draws printouts", "graph draws the graph",
                             "report writes students' reports", "--language"})
        EXPECT_NE(help.find(text), std::string::npos) << text << "\n" << help;
}
#endif

#ifdef QUILLANE_CLI_PRINT
TEST_F(CliLanguage, PrintoutsAndGraphsSpeakTheLanguageAskedFor)
{
    const std::string students = " --student-summary --term 1 --out ";
    ASSERT_EQ(run("print " + file + students + path("de.pdf") + " --language de").status, 0);
    const std::string german = commandOutput("pdftotext -layout " + path("de.pdf") + " -");
    for (const char *text : {"Quillane – Schülerausdruck", "Ø: 83,3", "Gedruckt am", "Seite 1"})
        EXPECT_NE(german.find(text), std::string::npos) << text << "\n" << german;
    EXPECT_EQ(german.find("83.3"), std::string::npos) << german;

    ASSERT_EQ(run("print " + file + " --class-summary --term 1 --category 1 --out " +
                  path("summary.pdf") + " --language de_DE")
                  .status,
              0);
    const std::string summary = commandOutput("pdftotext -layout " + path("summary.pdf") + " -");
    for (const char *text : {"Klassen-Ø", "Tiefstwert", "83,3"})
        EXPECT_NE(summary.find(text), std::string::npos) << text << "\n" << summary;

    // English on a German desktop: the English words, the point, an English date.
    ASSERT_EQ(run("print " + file + students + path("en.pdf"), germanDesktop).status, 0);
    const std::string english = commandOutput("pdftotext -layout " + path("en.pdf") + " -");
    for (const char *text : {"Quillane Student Printout", "Avg: 83.3", "Printed "})
        EXPECT_NE(english.find(text), std::string::npos) << text << "\n" << english;
    EXPECT_EQ(english.find("Dezember"), std::string::npos) << english;

    ASSERT_EQ(run("graph " + file + " --out " + path("g.pdf") +
                  " --type 0 --term 1 --category 1 --language de")
                  .status,
              0);
    const std::string graph = commandOutput("pdftotext " + path("g.pdf") + " -");
    EXPECT_NE(graph.find("Lücken sind fehlende Noten"), std::string::npos) << graph;
}
#endif
