// The scripted player's lobby round: a hero levelled, a piece of equipment enhanced, a relic equipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/LobbyHeroesAutoplay.h"
#include "engine/scene/SceneManager.h"
#include "tests/lobby/HeroScreensFixture.h"

namespace game {
namespace {

// Runs LobbyHeroesAutoplay against the loaded Lobby scene, calling its update by hand before each
// frame and collecting the lines it reports. The tests set up what the account owns, let it play
// for some seconds, then compare the lines and, where something was bought or equipped, the
// account.
class LobbyHeroesAutoplayTest : public testing::HeroScreensFixture {
protected:
    // Beside the fixture's global canvas, as the start scene leaves it.
    void enterLobby() {
        engine::SceneManager::loadScene("Lobby", engine::LoadSceneMode::Additive);
        // Lets the load finish before the scene is looked up by name and made active.
        step();
        engine::SceneManager::setActiveScene(engine::SceneManager::getSceneByName("Lobby"));
    }
    void play(double seconds) {
        // Counts 120 frames to the second, so play(5) makes 600 updates, each followed by a step
        // that lets the screens react.
        for (int i = 0; i < static_cast<int>(seconds * 120); ++i) {
            player.update([this](const std::string& line) { lines.push_back(line); });
            step();
        }
    }
    app::LobbyHeroesAutoplay player;
    std::vector<std::string> lines;
};

TEST_F(LobbyHeroesAutoplayTest, OneLobbyVisitLevelsEnhancesAndEquipsThroughTheScreens) {
    enterLobby();
    giveCards(2, 4);
    setGold(500);
    EquipmentHelper::setReserveStone(hero(7).profession, 5);
    ownRelic(5, 1);
    play(5);
    ASSERT_EQ(lines.size(), 3u);
    // The level takes all 500 gold, so the enhancement reported next goes through with no gold
    // left.
    EXPECT_EQ(lines[0], "lobby: hero 2 up to level 2, gold left 0");
    EXPECT_EQ(level(2), 2);
    EXPECT_NE(lines[1].find("equipment up to level 2"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2], "lobby: relic 5 equipped in slot 1");
    EXPECT_TRUE(RelicHelper::relicFormation().isPickedUp(&relic(5)));
    play(3);
    EXPECT_EQ(lines.size(), 3u) << "once a visit";
}

TEST_F(LobbyHeroesAutoplayTest, WhatTheAccountCannotPayIsSaidAndSkipped) {
    enterLobby();
    setGold(0);
    play(5);
    EXPECT_EQ(lines, (std::vector<std::string>{"lobby: no hero can go up a level (gold 0)",
                                               "lobby: no equipment can be enhanced (stones short)", "lobby: no relic to equip"}));
}

}  // namespace
}  // namespace game
