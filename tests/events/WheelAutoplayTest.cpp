/*
 * Lands the token on a golden roulette tile and lets the autoplay component work the window by
 * itself, judging it by the text lines it reports. Each test registers the windows, adds the
 * component and scripts the ad's answer before landing, so all of it is in place when the roulette
 * opens. A refused ad ends the play after one bet, a paid one after two.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/WheelAutoplay.h"
#include "src/events/wheels/PopupGoldenRoulette.h"
#include "tests/events/WheelFixture.h"

namespace game {
namespace {

class WheelAutoplayTest : public testing::WheelFixture {
protected:
    void landOnRoulette() {
        run->testTile = true;
        run->tileEventForTest = TileEvent::GoldenRoulette;
        // updateCoin takes a difference, not a total: a run holding 300 coins is given 700, so the
        // bet is made from 1000.
        player->updateCoin(static_cast<float>(1000 - player->coin()), false);
        dice->setDiceResultManually(1);
        dice->onClickRoll();
        for (int frame = 0; frame < 600 && !findPopup<PopupGoldenRoulette>(PopupGoldenRoulette::kTemplateName); ++frame) step();
    }
    std::vector<std::string> lines;
};

TEST_F(WheelAutoplayTest, TheBoardOpensTheRouletteAndTheAutoplayPlaysItToTheEnd) {
    startWheels();
    auto* autoplay = engine::GameObject::create("WheelAutoplay")->addComponent<app::WheelAutoplay>();
    autoplay->output = [this](const std::string& line) { lines.push_back(line); };
    setAds(testing::AdAnswer::Refused);
    landOnRoulette();
    ASSERT_NE(findPopup<PopupGoldenRoulette>(PopupGoldenRoulette::kTemplateName), nullptr) << "the tile opened it";
    stepSeconds(10);
    EXPECT_EQ(findPopup<PopupGoldenRoulette>(PopupGoldenRoulette::kTemplateName), nullptr) << "played and closed";
    // Asserted because the checks below index up to lines[3].
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "roulette: opened");
    EXPECT_EQ(lines[1].rfind("roulette: bet 200, symbol ", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2], "roulette: one more spin offered, asking for the ad");
    EXPECT_EQ(lines[3], "roulette: nothing more to spin, closing");
    EXPECT_EQ(adsAsked.size(), 1u) << "one ad asked for the extra spin";
}

TEST_F(WheelAutoplayTest, APaidAdGivesTheAutoplayASecondSpin) {
    startWheels();
    auto* autoplay = engine::GameObject::create("WheelAutoplay")->addComponent<app::WheelAutoplay>();
    autoplay->output = [this](const std::string& line) { lines.push_back(line); };
    setAds(testing::AdAnswer::Rewarded);
    landOnRoulette();
    stepSeconds(15);
    int bets = 0;
    // rfind at position 0 matches only a line's start, so a bet line adds 1 and any other line
    // adds 0.
    for (const std::string& line : lines) bets += line.rfind("roulette: bet ", 0) == 0;
    EXPECT_EQ(bets, 2);
    EXPECT_EQ(lines.back(), "roulette: nothing more to spin, closing");
}

}  // namespace
}  // namespace game
