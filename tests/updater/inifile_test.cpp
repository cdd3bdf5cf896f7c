/*
 * Checks IniFile on text held in memory and then through a save and a reload. Section and key
 * names match in any case, and an edit leaves the other settings and the comment line in place.
 */
#include "inifile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(IniFile, NamesAreFoundWithoutRegardToCase)
{
    IniFile ini(
        "[options]\nprogram_name = Quillane\n; a comment\nCurrent_Version=1.9\n\n[Proxy]\nHost=\n");
    EXPECT_EQ(ini.value("Options", "Program_Name").toStdString(), "Quillane");
    EXPECT_EQ(ini.value("OPTIONS", "current_version").toStdString(), "1.9");
    EXPECT_TRUE(ini.contains("proxy", "HOST"));
    // A key that is present but empty counts as found, so "x" is not returned; Port on the next
    // line is absent and gets its default.
    EXPECT_EQ(ini.value("Proxy", "Host", "x").toStdString(), "");
    EXPECT_EQ(ini.value("Proxy", "Port", "8080").toStdString(), "8080");
    EXPECT_EQ(ini.value("Missing", "Key", "d").toStdString(), "d");
}

TEST(IniFile, WritingAKeyLeavesTheRestAsItWas)
{
    IniFile ini("; settings of the "
                "product\r\n[Options]\r\nProgram_Name=Quillane\r\nCurrent_Version=1.9\r\n");
    // The changed line takes the caller's spelling of the key. A new key goes to the end of its
    // section, a new section after a blank line, and CRLF comes out as LF.
    ini.setValue("options", "current_version", "2.0");
    ini.setValue("Options", "Server_Update", "http://x/setup");
    ini.setValue("Proxy", "Host", "proxy.school");
    EXPECT_EQ(ini.text().toStdString(),
              "; settings of the product\n[Options]\nProgram_Name=Quillane\ncurrent_version=2.0\n"
              "Server_Update=http://x/setup\n\n[Proxy]\nHost=proxy.school\n");
    // A line break cannot smuggle in another key.
    ini.setValue("Proxy", "Port", "80\nPublic_Key=evil");
    EXPECT_FALSE(ini.contains("Proxy", "Public_Key"));

    QTemporaryDir folder;
    ASSERT_TRUE(ini.save(folder.filePath("renovane.ini")));
    EXPECT_EQ(IniFile::load(folder.filePath("renovane.ini")).value("Proxy", "Host").toStdString(),
              "proxy.school");
    EXPECT_FALSE(IniFile::load(folder.filePath("missing.ini")).contains("Options", "Program_Name"));
}
