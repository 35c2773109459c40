/*
 * Checks how marked-up text is split into styled runs and how a label reveals its characters over
 * time. The parser tests are plain calls compared with expected runs and need no engine. The
 * reveal test runs a label on a canvas and counts frames, so its numbers depend on the fixture's
 * frame rate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/EngineFixture.h"
#include "engine/time/Time.h"
#include "engine/ui/RevealText.h"
#include "engine/ui/TextMarkup.h"
#include "UiTestKit.h"

using namespace engine;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGold{1, 0xcc / 255.0f, 0, 1};

// The defaults describe text outside any tag at the base size of 40. White with hasColor false
// means no colour was set, which differs from a run explicitly coloured white.
TextRun run(std::string text, float size = 40, bool hasColor = false, Color c = Color::white(), bool b = false,
            bool i = false) {
    return {std::move(text), hasColor, c, size, b, i};
}

struct MarkupCase {
    const char* markup;
    std::vector<TextRun> runs;
};

TEST(TextMarkupTest, ParsesTheTagsTheGameWrites) {
    const MarkupCase cases[] = {
        {"", {}},
        {"plain", {run("plain")}},
        {"Cost <color=#FFCC00>300</color>!", {run("Cost "), run("300", 40, true, kGold), run("!")}},
        {"<color=#FF000080>half</color>", {run("half", 40, true, kRed.withAlpha(128 / 255.0f))}},
        {"<color=red>x</color>", {run("x", 40, true, kRed)}},
        {"<color=\"#f00\">x</color>", {run("x", 40, true, kRed)}},
        {"<size=150%>big</size> small", {run("big", 60), run(" small")}},
        {"<size=20>tiny</size>", {run("tiny", 20)}},
        {"<b>bold <i>both</i></b>", {run("bold ", 40, false, Color::white(), true), run("both", 40, false, Color::white(), true, true)}},
        {"<color=#FFCC00><size=120%>+5</size></color>", {run("+5", 48, true, kGold)}},
        // Left as written: unknown tags, bad values, closings of nothing, a lone "<".
        {"a <u>b</u>", {run("a <u>b</u>")}},
        {"<color=#12345>x</color>", {run("<color=#12345>x</color>")}},
        {"<size=big>x", {run("<size=big>x")}},
        {"x</b> 1 < 2", {run("x</b> 1 < 2")}},
        // Open to the end.
        {"<color=red>rest", {run("rest", 40, true, kRed)}},
    };
    for (const MarkupCase& c : cases) {
        SCOPED_TRACE(c.markup);
        // The base size of 40 gives relative sizes their meaning: 150% becomes 60 and 120% becomes
        // 48, while a plain 20 is taken as it is. When an opening tag is rejected, its closing tag
        // closes nothing, so both stay in a single run.
        EXPECT_EQ(TextMarkup::parse(c.markup, 40), c.runs);
    }
    // Passing false turns the parsing off, so even valid tags stay in the text.
    EXPECT_EQ(TextMarkup::parse("<b>x</b>", 40, false), (std::vector<TextRun>{run("<b>x</b>")}));
    EXPECT_EQ(TextMarkup::plainText("Cost <color=#FFCC00>300</color>"), "Cost 300");
    // Characters are counted, not bytes: in UTF-8 this string takes 11 bytes. A prefix cut after
    // two bytes would split the "ü".
    EXPECT_EQ(TextMarkup::codePointCount("Zürich €"), 8);
    EXPECT_EQ(TextMarkup::prefix("Zürich", 2), "Zü");
}

class Reveal : public engine::testing::EngineFixture {};

TEST_F(Reveal, RevealsAtItsRateReportsOnceAndCanBeSkipped) {
    GameObject* root = uikit::canvas();
    auto* label = uikit::box(root, "Story", {540, 960}, {800, 200})->addComponent<RevealText>();
    label->setCharactersPerSecond(60);  // half a character a frame
    int reports = 0;
    label->onAllFadedIn.addListener([&] { ++reports; });
    label->setText("<color=red>Once</color> upon");  // 9 characters
    // The tags are not counted, so the total is that of "Once upon".
    EXPECT_EQ(label->characterCount(), 9);
    step(4);
    EXPECT_EQ(label->revealedCount(), 2);
    Time::setTimeScale(0);  // a paused game still reads
    step(4);
    Time::setTimeScale(1);
    EXPECT_EQ(label->revealedCount(), 4);
    // Eight frames have revealed 4, and ten more bring the total to 18 x 0.5 = 9, the whole text.
    step(10);
    EXPECT_TRUE(label->allRevealed());
    EXPECT_EQ(reports, 0);  // the frame after
    step();
    EXPECT_EQ(reports, 1);
    step(30);
    EXPECT_EQ(reports, 1);

    // New text starts the count again from 0 and allows one more report, which skipping also
    // delivers a frame later.
    label->setText("A new page");
    EXPECT_EQ(label->revealedCount(), 0);
    step();
    label->skipToEnd();
    EXPECT_TRUE(label->allRevealed());
    EXPECT_EQ(reports, 1);
    step();
    EXPECT_EQ(reports, 2);
}

}  // namespace
