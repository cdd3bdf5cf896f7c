/*
 * Builds the About dialog on settings kept in a test folder, then reads its labels and its two
 * named links as a user would find them.
 */
#include "caboutdlg.h"
#include "chyperlink.h"
#include "guitestfolder.h"
#include "quillanesettings.h"

#include <QLabel>

#include <gtest/gtest.h>

// The About window names the version and the licence, and its links lead where they say.
TEST(About, NamesTheVersionAndTheLicence)
{
    GuiTestFolder folder;
    QuillaneSettings settings(folder.settingsFile());
    CAboutDlg dialog(settings);
    QStringList texts;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Quillane Version " QUILLANE_SHORT_VERSION)));

    // Looked up by object name; if no such link exists, the assertion below stops the test before
    // the pointer is used.
    const auto *licence = dialog.findChild<CHyperLink *>(QStringLiteral("licenseLink"));
    ASSERT_NE(licence, nullptr);
    EXPECT_EQ(licence->text(), "License GPLv3+: GNU GPL version 3 or later");
    EXPECT_EQ(licence->target(), "https://www.gnu.org/licenses/gpl-3.0.html");
    const auto *home = dialog.findChild<CHyperLink *>(QStringLiteral("homeLink"));
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->target(), settings.homePage());
}
