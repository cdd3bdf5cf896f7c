#include "csvimport.h"

#include <gtest/gtest.h>

TEST(CsvImport, FieldsAsSpreadsheetsWriteThem)
{
    struct Case {
        const char *name;
        std::string bytes;
        std::vector<std::vector<std::string>> rows;
    };
    const Case cases[] = {
        {"plain lines, the last without an end", "a,b,c\nd,e\n", {{"a", "b", "c"}, {"d", "e"}}},
        {"CRLF", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"no end at all", "x,y", {{"x", "y"}}},
        {"empty fields", "a,,c,\n", {{"a", "", "c", ""}}},
        {"a quoted comma", "S1,\"Smith, Jr.\",Ann\n", {{"S1", "Smith, Jr.", "Ann"}}},
        {"a doubled quote", "\"say \"\"hi\"\"\",b\n", {{"say \"hi\"", "b"}}},
        {"a line break inside quotes", "\"two\nlines\",b\nc\n", {{"two\nlines", "b"}, {"c"}}},
        {"quotes inside an unquoted field are text", "O\"Neil,x\n", {{"O\"Neil", "x"}}},
        {"an unterminated quote runs to the end", "a,\"open,\nrest", {{"a", "open,\nrest"}}},
        {"a byte-order mark", "\xEF\xBB\xBFid,name\n", {{"id", "name"}}},
        {"Windows-1252", "Ren\xE9,M\xFCller\n", {{"Ren\xC3\xA9", "M\xC3\xBCller"}}},
        {"empty file", "", {}},
    };
    for (const Case &c : cases) {
        const std::vector<CsvRow> rows = parseCsv(c.bytes);
        ASSERT_EQ(rows.size(), c.rows.size()) << c.name;
        for (size_t r = 0; r < rows.size(); ++r)
            EXPECT_EQ(rows[r].fields, c.rows[r]) << c.name << " row " << r;
    }
    // Rows know their first line, and a column past the row is empty.
    const std::vector<CsvRow> rows = parseCsv("h\n\"a\nb\",c\nd\n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].line, 4);
    EXPECT_EQ(rows[1].field(2), "c");
    EXPECT_EQ(rows[1].field(9), "");
    EXPECT_EQ(rows[1].field(0), "");
}

TEST(CsvImport, HugeLinesAndBinaryDataEndWithoutHanging)
{
    const std::vector<CsvRow> long_ = parseCsv(std::string(4 << 20, 'x') + ",y\n");
    ASSERT_EQ(long_.size(), 1u);
    EXPECT_EQ(long_[0].fields[0].size(), size_t(4 << 20));
    std::string binary;
    for (int i = 0; i < 65536; ++i)
        binary += static_cast<char>((i * 131) % 256);
    EXPECT_FALSE(parseCsv(binary).empty());
}
