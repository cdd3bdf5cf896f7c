#include "clipboardstream.h"
#include "filestorage.h"
#include "gradebookformat.h"
#include "newgradebook.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace
{

struct NameCase {
    const char *name; // UTF-8
    int characters;
};

// Names as long as the dialogs took before (9), one more (10), as long as they take now (32),
// with umlauts (two bytes each), and longer than any dialog takes (as another program or a hand
// edit may leave them), past the 255 bytes of a one-byte length.
const NameCase nameCases[] = {
    {"Klausur 1", 9},
    {"Klausur 10", 10},
    {"Homework and participation 2026", 31},
    {"Homework and class participation", 32},
    {"Übungen für Zuhause: Fleißarbeit", 32},
    {"Hausaufgaben Übung Mündlich Äöü", 31},
    {"Hausaufgaben und Mitarbeit im Unterricht", 40},
};

// Characters, not bytes: the bytes that do not continue a character of several bytes.
int characterCount(const std::string &utf8)
{
    int count = 0;
    for (char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

std::string longerThan255()
{
    std::string name;
    while (name.size() < 300)
        name += "Mündliche Mitarbeit ";
    return name;
}

// A gradebook whose term 1, its category 1 and that category's assignment carry `name`.
Gradebook named(const std::string &name)
{
    Gradebook g = makeWizardGradebook({.courseName = "Biology", .terms = 1});
    CClass &cls = g.cls;
    cls.m_nCurrentTerm = 1;
    cls.m_arrTerms[1].m_strName = name;
    cls.AddGroup();
    cls.GetGroupDefinition(1)->m_strName = name;
    cls.AddAssignment("0", name, 1);
    cls.AddStudent("S1", "Ann").m_strLastName = "Ng";
    return g;
}

} // namespace

TEST(LongNames, TheTableOfNamesCountsWhatItSays)
{
    for (const NameCase &c : nameCases)
        EXPECT_EQ(characterCount(c.name), c.characters) << c.name;
}

TEST(LongNames, TermCategoryAndAssignmentNamesRoundTripWholeThroughAFileOnDisk)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("quillane-longnames-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::vector<std::string> names;
    for (const NameCase &c : nameCases)
        names.emplace_back(c.name);
    names.push_back(longerThan255());
    for (const std::string &name : names) {
        SCOPED_TRACE(name);
        const std::string path = (dir / "long.QL2").string();
        std::string error;
        ASSERT_TRUE(saveFileSafely(path, writeGradebook(named(name)), false, error)) << error;
        std::string bytes;
        ASSERT_TRUE(readWholeFile(path, bytes, error)) << error;
        // The layout is the one every reader knows: the length, then the text's bytes.
        const std::string prefix =
            name.size() < 0xFF ? std::string(1, static_cast<char>(name.size()))
                               : std::string("\xFF", 1) + static_cast<char>(name.size() & 0xFF) +
                                     static_cast<char>(name.size() >> 8);
        EXPECT_NE(bytes.find(prefix + name), std::string::npos);

        Gradebook back;
        ASSERT_TRUE(readGradebook(bytes, FileFormat::Current, back, error)) << error;
        EXPECT_EQ(back.version, 6);
        EXPECT_EQ(back.cls.m_arrTerms[1].m_strName, name);
        EXPECT_EQ(back.cls.m_arrTerms[1].m_arrGroups[1].m_strName, name);
        EXPECT_EQ(back.cls.m_arrTerms[1].m_arrGroups[1].m_arrAssignments[0].m_strName, name);
        // Saved again, the file is the same byte for byte: nothing was cut on the way.
        EXPECT_EQ(writeGradebook(back), bytes);
    }
    std::filesystem::remove_all(dir);
}

TEST(LongNames, ACopiedAssignmentKeepsItsWholeName)
{
    for (const NameCase &c : nameCases) {
        SCOPED_TRACE(c.name);
        const Gradebook g = named(c.name);
        ClipboardBlock block;
        std::string error;
        ASSERT_TRUE(readClipboardBlock(encodeAssignments(g.cls, 1, 1, 0, 0), block, error))
            << error;
        ASSERT_EQ(block.definitions.size(), 1u);
        EXPECT_EQ(block.definitions[0].m_strName, c.name);
    }
}
