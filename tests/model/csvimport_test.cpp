/*
 * Feeds byte strings and a few sample files to CsvTable and compares the rows, line numbers,
 * encoding and separator it reports. The helper parsed fails the test if the bytes are refused and
 * hands back the table; allFields and allLines flatten it into vectors, so one comparison covers
 * the number of rows, their widths and their text. Limits on size and field length come from the
 * constants of CsvTable, except for one message that spells the size out.
 */
#include "csvimport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace
{
std::vector<std::vector<std::string>> allFields(const CsvTable &table)
{
    std::vector<std::vector<std::string>> rows;
    for (size_t r = 0; r < table.rowCount(); ++r)
        rows.push_back(table.fields(r));
    return rows;
}

std::vector<int> allLines(const CsvTable &table)
{
    std::vector<int> lines;
    for (size_t r = 0; r < table.rowCount(); ++r)
        lines.push_back(table.line(r));
    return lines;
}

// Uses EXPECT because ASSERT returns without a value, which a function returning a table cannot
// do. After a refusal the test goes on with whatever the table holds.
CsvTable parsed(std::string_view bytes)
{
    CsvTable table;
    std::string error;
    EXPECT_TRUE(table.parse(bytes, error)) << error;
    return table;
}

std::string roster(const std::string &name)
{
    return std::string(QUILLANE_ROSTERS) + "/" + name;
}
} // namespace

TEST(CsvImport, FieldsAsSpreadsheetsWriteThem)
{
    struct Case {
        const char *name;
        std::string bytes;
        std::vector<std::vector<std::string>> rows;
    };
    // A comma at the end of a line opens one more, empty field, so a,,c, has four. A blank line is
    // a row with one empty field. Each line break character inside quotes becomes a space, so CR
    // LF gives two. Encoding is settled field by field: one that is not valid UTF-8 is read as
    // Windows-1252 while its neighbour stays UTF-8.
    const Case cases[] = {
        {"plain lines, the last without an end", "a,b,c\nd,e\n", {{"a", "b", "c"}, {"d", "e"}}},
        {"CRLF", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"no end at all", "x,y", {{"x", "y"}}},
        {"empty fields", "a,,c,\n", {{"a", "", "c", ""}}},
        {"a blank line", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
        {"a quoted comma", "S1,\"Smith, Jr.\",Ann\n", {{"S1", "Smith, Jr.", "Ann"}}},
        {"a doubled quote", "\"say \"\"hi\"\"\",b\n", {{"say \"hi\"", "b"}}},
        {"a line break inside quotes is a space",
         "\"two\r\nlines\",b\nc\n",
         {{"two  lines", "b"}, {"c"}}},
        {"quotes inside an unquoted field are text", "O\"Neil,x\n", {{"O\"Neil", "x"}}},
        {"a byte-order mark", "\xEF\xBB\xBFid,name\n", {{"id", "name"}}},
        {"Windows-1252", "Ren\xE9,M\xFCller\n", {{"Ren\xC3\xA9", "M\xC3\xBCller"}}},
        {"UTF-8 and Windows-1252 field by field",
         "Zo\xC3\xAB,Ren\xE9\n",
         {{"Zo\xC3\xAB", "Ren\xC3\xA9"}}},
        {"empty file", "", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(allFields(parsed(c.bytes)), c.rows) << c.name;

    // Rows know their first line, and a column past the row is empty.
    const CsvTable table = parsed("h\n\"a\nb\",c\nd\n\"e\n\nf\"\ng\n");
    EXPECT_EQ(allLines(table), (std::vector<int>{1, 2, 4, 5, 8}));
    // Rows count from 0 but columns from 1: row 1 is "a b" and "c", so column 2 is c. Column 0 and
    // places past the end give an empty string rather than an error.
    EXPECT_EQ(table.field(1, 2), "c");
    EXPECT_EQ(table.field(1, 9), "");
    EXPECT_EQ(table.field(1, 0), "");
    EXPECT_EQ(table.field(9, 1), "");
    EXPECT_EQ(table.fieldCount(1), 2u);
    EXPECT_TRUE(table.shortenedLines().empty());
    EXPECT_TRUE(table.unclosedQuoteLines().empty());
}

TEST(CsvImport, ReadsUtf16WithItsByteOrderMark)
{
    struct Case {
        const char *file;
        CsvTable::Encoding encoding;
    };
    const Case cases[] = {
        {"utf16le-bom.csv", CsvTable::Encoding::Utf16LittleEndian},
        {"utf16be-bom.csv", CsvTable::Encoding::Utf16BigEndian},
    };
    for (const Case &c : cases) {
        CsvTable table;
        std::string error;
        ASSERT_TRUE(table.readFile(roster(c.file), error)) << c.file << ": " << error;
        EXPECT_EQ(table.encoding(), c.encoding) << c.file;
        EXPECT_EQ(allFields(table),
                  (std::vector<std::vector<std::string>>{{"ID", "First Name", "Last Name"},
                                                         {"S1", "Zoë", "Ng"},
                                                         {"S2", "Ann", "Żak"}}))
            << c.file;
    }
    // A character beyond the 16 bits (a surrogate pair), a lone surrogate, an odd last byte.
    const CsvTable pairs = parsed(std::string("\xFF\xFE\x3D\xD8\x00\xDE,\x00\x00\xD8!\x00\n", 13));
    // The units D83D and DE00 join into one character; D800 has no partner and becomes U+FFFD,
    // which is EF BF BD in UTF-8. The thirteenth byte is half a unit and adds neither text nor a
    // row.
    EXPECT_EQ(allFields(pairs), (std::vector<std::vector<std::string>>{{"😀", "\xEF\xBF\xBD!"}}));
    EXPECT_EQ(pairs.encoding(), CsvTable::Encoding::Utf16LittleEndian);
}

// UTF-16 without a byte-order mark, as some programs write it, is told by its zero bytes and
// read as what it is, in either byte order; a stray zero byte does not make a file UTF-16.
TEST(CsvImport, ReadsUtf16WithoutAByteOrderMarkByItsZeroBytes)
{
    // "ID,First,Last", then Łódź and Ā (U+0100, whose low byte is 0) with CR LF line ends.
    const std::u16string text = u"ID,First,Last\r\nS1,\u0141\u00F3d\u017A,\u0100ta\r\n";
    // Writes each 16-bit unit as two bytes in the chosen order, without a mark. In little-endian
    // order A is 41 00 but Ā is 00 01, so the test also covers a zero byte on the side where plain
    // letters have none.
    const auto encoded = [&](bool bigEndian) {
        std::string bytes;
        for (char16_t unit : text) {
            const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
            bytes += bigEndian ? std::string{high, low} : std::string{low, high};
        }
        return bytes;
    };
    struct Case {
        const char *name;
        bool bigEndian;
        CsvTable::Encoding encoding;
    };
    const Case cases[] = {
        {"little-endian", false, CsvTable::Encoding::Utf16LittleEndian},
        {"big-endian", true, CsvTable::Encoding::Utf16BigEndian},
    };
    for (const Case &c : cases) {
        const CsvTable table = parsed(encoded(c.bigEndian));
        EXPECT_EQ(table.encoding(), c.encoding) << c.name;
        EXPECT_EQ(allFields(table), (std::vector<std::vector<std::string>>{{"ID", "First", "Last"},
                                                                           {"S1", "Łódź", "Āta"}}))
            << c.name;
    }
    // A zero byte in UTF-8 text, right after a comma: still UTF-8, the zero dropped.
    const CsvTable stray = parsed(std::string("AB,\0C,D\nE,F\n", 12));
    // The comma and the zero after it sit at offsets 2 and 3, just like a little-endian UTF-16
    // comma, and the length of 12 is even. One such pair must not outweigh the other bytes.
    EXPECT_EQ(stray.encoding(), CsvTable::Encoding::Utf8);
    EXPECT_EQ(allFields(stray),
              (std::vector<std::vector<std::string>>{{"AB", "C", "D"}, {"E", "F"}}));
}

TEST(CsvImport, FieldsNeverHoldControlCharactersNorMoreThanTheirLimit)
{
    struct Case {
        const char *name;
        std::string bytes;
        std::vector<std::string> fields;
        std::vector<int> shortened;
    };
    const std::string limit(CsvTable::maxFieldCharacters, 'x');
    // Each é is two bytes in UTF-8, so this text has twice as many bytes as the limit allows
    // characters, and would be cut if bytes were counted.
    const std::string accents = [] {
        std::string text;
        for (size_t i = 0; i < CsvTable::maxFieldCharacters; ++i)
            text += "é";
        return text;
    }();
    const Case cases[] = {
        {"NUL and other controls go",
         std::string("A\0n\x01n\x7F,B\xC2\x85o", 11),
         {"Ann", "Bo"},
         {}},
        {"a tab is a space", "Mary\tJo,x", {"Mary Jo", "x"}, {}},
        {"at the limit", limit + ",y", {limit, "y"}, {}},
        {"over the limit", "S1\n" + limit + "xyz,y", {limit, "y"}, {2}},
        {"characters, not bytes", accents + "é,y", {accents, "y"}, {1}},
        {"a space over the limit", limit + "\t,y", {limit, "y"}, {1}},
        {"controls over the limit cost nothing",
         limit + std::string(3, '\0') + ",y",
         {limit, "y"},
         {}},
    };
    for (const Case &c : cases) {
        const CsvTable table = parsed(c.bytes);
        // Looks at the last row, as one case has another line before the long field.
        EXPECT_EQ(table.fields(table.rowCount() - 1), c.fields) << c.name;
        EXPECT_EQ(table.shortenedLines(), c.shortened) << c.name;
    }
}

TEST(CsvImport, AQuoteThatNeverClosesEndsWithItsLine)
{
    struct Case {
        const char *name;
        std::string bytes;
        std::vector<std::vector<std::string>> rows;
        std::vector<int> lines;
        int unclosed;
    };
    const Case cases[] = {
        {"the next lines are lines of their own",
         "a,\"open,\nrest\nlast",
         {{"a", "open,"}, {"rest"}, {"last"}},
         {1, 2, 3},
         1},
        {"after a quoted line break",
         "\"x\ny\",z\n\"open\r\nb,c\n",
         {{"x y", "z"}, {"open"}, {"b", "c"}},
         {1, 3, 4},
         3},
        {"a quote alone", "\"", {{""}}, {1}, 1},
        {"pairs after it still close",
         "\"a\nb,\"\"\"\"\nc\n",
         {{"a"}, {"b", "\""}, {"c"}},
         {1, 2, 3},
         1},
    };
    for (const Case &c : cases) {
        const CsvTable table = parsed(c.bytes);
        EXPECT_EQ(allFields(table), c.rows) << c.name;
        EXPECT_EQ(allLines(table), c.lines) << c.name;
        EXPECT_EQ(table.unclosedQuoteLines(), std::vector<int>{c.unclosed}) << c.name;
    }

    CsvTable table;
    std::string error;
    ASSERT_TRUE(table.readFile(roster("unclosed-quote.csv"), error)) << error;
    EXPECT_EQ(table.rowCount(), 4u);
    // The open quote swallowed the comma after Ann, so this row has two fields, while row 3 splits
    // as usual.
    EXPECT_EQ(table.fields(1), (std::vector<std::string>{"S1", "Ann,Ng"}));
    EXPECT_EQ(table.fields(3), (std::vector<std::string>{"S3", "Cy", "Ng"}));
    EXPECT_EQ(table.unclosedQuoteLines(), std::vector<int>{2});
}

TEST(CsvImport, FilesBeyondTheLimitAreRefusedBeforeReading)
{
    const std::string folder = std::filesystem::temp_directory_path() / "quillane-csv-XXXXXX";
    std::string pattern = folder;
    // mkdtemp replaces the six X in place, so it needs a writable copy, and from here on pattern
    // is the name of the folder.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string big = pattern + "/big.csv";
    // A sparse file: its size is there without its bytes.
    std::ofstream(big).close();
    // One byte over the limit, the smallest size that must be refused.
    std::filesystem::resize_file(big, CsvTable::maxBytes + 1);
    CsvTable table;
    std::string error;
    EXPECT_FALSE(table.readFile(big, error));
    EXPECT_EQ(error, "the file is larger than 64 MiB, far more than any class list");
    EXPECT_EQ(table.rowCount(), 0u);
    EXPECT_FALSE(table.parse(std::string(CsvTable::maxBytes + 1, ','), error));

    EXPECT_FALSE(table.readFile(pattern + "/missing.csv", error));
    EXPECT_FALSE(table.readFile(pattern, error)); // a folder
    // No ASSERT stands between the making of the folder and this line, so a failed check above
    // still gets here.
    std::filesystem::remove_all(pattern);
}

TEST(CsvImport, HugeLinesAndBinaryDataEndWithoutHanging)
{
    // 4 << 20 commas part 4,194,305 empty fields, all in one row.
    const CsvTable commas = parsed(std::string(4 << 20, ','));
    ASSERT_EQ(commas.rowCount(), 1u);
    EXPECT_EQ(commas.fieldCount(0), size_t(4 << 20) + 1);
    EXPECT_EQ(commas.field(0, 4 << 20), "");
    std::string binary;
    // 131 and 256 share no factor, so each run of 256 bytes holds every byte value once, zeros,
    // quotes and line breaks included.
    for (int i = 0; i < 65536; ++i)
        binary += static_cast<char>((i * 131) % 256);
    EXPECT_GT(parsed(binary).rowCount(), 0u);
}

TEST(CsvImport, ParseCsvGivesEveryRowWithItsFields)
{
    const std::vector<CsvRow> rows = parseCsv("h\n\"a\nb\",c\nd\n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].fields, (std::vector<std::string>{"a b", "c"}));
    EXPECT_EQ(rows[2].line, 4);
    EXPECT_EQ(rows[1].field(2), "c");
    EXPECT_EQ(rows[1].field(9), "");
    // Too much input comes back as no rows, since this function has no error text to fill.
    EXPECT_TRUE(parseCsv(std::string(CsvTable::maxBytes + 1, 'x')).empty());
}

// Lists from spreadsheets on German, French or Spanish desktops are separated by semicolons,
// some by tabs: the reader finds the separator from the first lines, quotes respected.
TEST(CsvImport, ALineLongerThanWhatIsLookedAtStillGivesItsSeparator)
{
    std::string oneLine;
    for (int i = 0; i < 400'000; ++i)
        oneLine += "ab;";
    // The text is 1,200,000 bytes without a line end. Were a cut line left out even when it is the
    // first, nothing would remain to count.
    EXPECT_EQ(CsvTable::findSeparator(oneLine), CsvTable::Separator::Semicolon);
    // The window ends after the last whole line in it; the long line after it is not counted.
    const std::string rows = "ID\tName\nS1\tNg\n" + oneLine + "\n";
    EXPECT_EQ(CsvTable::findSeparator(rows), CsvTable::Separator::Tab);
}

TEST(CsvImport, FindsTheSeparatorFromTheFirstLines)
{
    using Separator = CsvTable::Separator;
    using Rows = std::vector<std::vector<std::string>>;
    const auto utf16 = [](const std::u16string &text, bool withMark) {
        std::string bytes = withMark ? "\xFF\xFE" : "";
        for (char16_t unit : text)
            bytes += std::string{static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
        return bytes;
    };
    struct Case {
        const char *name;
        std::string bytes;
        Separator separator;
        Rows rows;
    };
    // Separators inside quotes do not count. In the second case each line has two semicolons while
    // the commas number 0, 2 and 2, so the heading speaks for semicolons. A heading shorter than
    // its lines, with 1 comma and then 2 and 2, must still give commas, and so must a text that
    // holds none of the three separators.
    const Case cases[] = {
        {"semicolons, Windows-1252, CRLF, quoted fields holding semicolons and commas",
         "Nachname;Vorname;E-Mail\r\n"
         "M\xFCller;J\xFCrgen;\"a@example.de; b@example.de\"\r\n"
         "\"Schmidt, Jr.\";\xC4nne;\"c@example.de, d@example.de\"\r\n",
         Separator::Semicolon,
         {{"Nachname", "Vorname", "E-Mail"},
          {"Müller", "Jürgen", "a@example.de; b@example.de"},
          {"Schmidt, Jr.", "Änne", "c@example.de, d@example.de"}}},
        {"semicolons, names with commas on every line",
         "Name;Vorname;Ort\nM\xFCller, Dr.;Hans;K\xF6ln, Mitte\nOh, Jr.;Eve;Bonn, Nord\n",
         Separator::Semicolon,
         {{"Name", "Vorname", "Ort"},
          {"Müller, Dr.", "Hans", "Köln, Mitte"},
          {"Oh, Jr.", "Eve", "Bonn, Nord"}}},
        {"semicolons, a quoted line break",
         "ID;Name\n\"S1\";\"Ng,\nAnn\"\nS2;Oh\n",
         Separator::Semicolon,
         {{"ID", "Name"}, {"S1", "Ng, Ann"}, {"S2", "Oh"}}},
        {"tabs",
         "ID\tFirst\tLast\r\nS1\tAnn\tNg, Jr.\r\nS2\tBo;b\tOh\r\n",
         Separator::Tab,
         {{"ID", "First", "Last"}, {"S1", "Ann", "Ng, Jr."}, {"S2", "Bo;b", "Oh"}}},
        {"commas, a semicolon in a name",
         "ID,First,Last\nS1,Ann;Bo,Ng\n\nS2,Cy,Oz\n",
         Separator::Comma,
         {{"ID", "First", "Last"}, {"S1", "Ann;Bo", "Ng"}, {""}, {"S2", "Cy", "Oz"}}},
        {"commas, a heading shorter than the lines",
         "ID,Name\nS1,Ann,Ng\nS2,Bo,Oh\n",
         Separator::Comma,
         {{"ID", "Name"}, {"S1", "Ann", "Ng"}, {"S2", "Bo", "Oh"}}},
        {"a single column: commas",
         "Name\nAnn Ng\nBob Oh\n",
         Separator::Comma,
         {{"Name"}, {"Ann Ng"}, {"Bob Oh"}}},
        {"UTF-16 with its mark, semicolons",
         utf16(u"Nom;Pr\u00E9nom\r\nNg;Zo\u00EB\r\n", true),
         Separator::Semicolon,
         {{"Nom", "Prénom"}, {"Ng", "Zoë"}}},
        {"UTF-16 without its mark, tabs",
         utf16(u"Apellidos\tNombre\r\nN\u00FA\u00F1ez\tAna\r\n", false),
         Separator::Tab,
         {{"Apellidos", "Nombre"}, {"Núñez", "Ana"}}},
        {"empty", "", Separator::Comma, {}},
    };
    for (const Case &c : cases) {
        const CsvTable table = parsed(c.bytes);
        EXPECT_EQ(table.separator(), c.separator) << c.name;
        EXPECT_EQ(allFields(table), c.rows) << c.name;
    }

    // A separator given is taken as it is: a semicolon list read with commas is one field a
    // line.
    CsvTable table;
    std::string error;
    ASSERT_TRUE(table.parse("Nachname;Vorname\nNg;Ann\n", error, Separator::Comma));
    EXPECT_EQ(table.separator(), Separator::Comma);
    EXPECT_EQ(allFields(table), (Rows{{"Nachname;Vorname"}, {"Ng;Ann"}}));
    // No line holds a comma, so the widest row has one field.
    EXPECT_EQ(table.widestRow(), 1u);
}
