// Renovane's pages, its options panel and its About box fit a small screen (1024 x 600) in
// every language and show none of their texts cut off.

#include "onlylanguage.h"
#include "renovanefixture.h"
#include "textfit.h"
#include "tfrmabout.h"

#include <gtest/gtest.h>

namespace
{

// Notes what does not fit of `window` as shown, each line saying the language and the page.
void expectFits(QWidget &window, const QString &where)
{
    const QString tooLarge = TextFit::tooLarge(window);
    EXPECT_TRUE(tooLarge.isEmpty())
        << where.toStdString() << " needs at least " << tooLarge.toStdString();
    TextFit::showOnSmallScreen(window);
    for (const QString &cut : TextFit::cutTexts(window))
        ADD_FAILURE() << where.toStdString() << ": " << cut.toStdString();
}

} // namespace

TEST_F(Renovane, EveryPageFitsTheSmallScreenWithItsTextsWhole)
{
    for (const QString language : {"", "de", "fr", "es"}) {
        ASSERT_EQ(useOnlyLanguage(QStringLiteral("renovane"), language), language);
        const QString in = (language.isEmpty() ? QStringLiteral("en") : language) + u' ';
        // What the last language's windows wrote is gone: each language starts afresh.
        QFile::remove(ownSettings());
        writeSettings("1.9");
        auto window = startWindow();
        expectFits(*window, in + window->page());
        window->OptionsBtnClick();
        expectFits(*window, in + QStringLiteral("Options"));
        window->OptionsOkBtnClick();
        window->NextBtnClick();
        ASSERT_EQ(window->page(), "UpdateStatus");
        expectFits(*window, in + window->page());
        // The download page, read while the question at its end is open.
        prompts.answers = {false};
        prompts.onAsk = [&] { expectFits(*window, in + window->page()); };
        window->NextBtnClick();
        prompts.onAsk = nullptr;

        QFile::remove(ownSettings()); // the server file the download wrote there
        writeSettings("1.9", url("nowhere.ciu"));
        auto failing = startWindow();
        failing->NextBtnClick();
        ASSERT_EQ(failing->page(), "Error");
        expectFits(*failing, in + failing->page());

        TfrmAbout about(QStringLiteral("https://quillane.example.org/"));
        expectFits(about, in + QStringLiteral("About"));
    }
    useOnlyLanguage(QStringLiteral("renovane"), QString());
}
