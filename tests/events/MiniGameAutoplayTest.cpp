/*
 * Lets three mini-games play without any click from the test and checks that each one ends. A
 * component on its own object does the playing and reports in text lines, which the fixture
 * gathers in one vector. Each game is opened, stepped until its window is no longer shown, and
 * searched for by the prefix of its lines. The vector is not emptied between games, so every check
 * needs a prefix that belongs to one game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/MiniGameAutoplay.h"
#include "src/events/minigames/MiniGameCanvas.h"
#include "src/events/minigames/PopupRacingDice.h"
#include "src/events/minigames/PopupRps.h"
#include "src/events/minigames/PopupTowerClimbing.h"
#include "tests/events/MiniGameFixture.h"

namespace game {
namespace {

class MiniGameAutoplayTest : public testing::MiniGameFixture {
protected:
    void SetUp() override {
        MiniGameFixture::SetUp();
        auto* hand = engine::GameObject::create("Hand")->addComponent<app::MiniGameAutoplay>();
        hand->output = [this](const std::string& line) { lines.push_back(line); };
    }
    bool printed(const std::string& start) const {
        for (const std::string& line : lines)
            if (line.rfind(start, 0) == 0) return true;
        return false;
    }
    std::vector<std::string> lines;
};

TEST_F(MiniGameAutoplayTest, PlaysTheRaceTowerAndStakeGameToTheirEndAndSaysHowTheyWent) {
    PopupRacingDice::show({});
    // The limit is in seconds at 120 steps each, so a race that hangs fails after 14400 steps
    // instead of blocking the run.
    EXPECT_TRUE(stepUntil([&] { return shown<PopupRacingDice>() == nullptr; }, 120));
    EXPECT_TRUE(printed("dice race: rolled"));
    EXPECT_TRUE(printed("dice race: reached the end") || printed("dice race: out of rolls"));
    stepSeconds(5);

    PopupTowerClimbing::show();
    EXPECT_TRUE(stepUntil([&] { return shown<PopupTowerClimbing>() == nullptr; }, 120));
    EXPECT_TRUE(printed("tower: "));
    stepSeconds(5);

    PopupRps::show({});
    EXPECT_TRUE(stepUntil([&] { return shown<PopupRps>() == nullptr; }, 5));
    EXPECT_TRUE(printed("rock-paper-scissors: "));
}

}  // namespace
}  // namespace game
