// The scripted player leaves the lobby through the play button once the other lobby hands are through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/LobbyAutoplay.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "src/data/resources/StaminaHelper.h"
#include "tests/lobby/LobbyShellFixture.h"

namespace game {
namespace {

// Drives LobbyAutoplay in an opened lobby, with its output and its waiting condition tied to
// members of this fixture. The tests set the stamina and othersDone, let game time pass, then read
// the reported lines, the stamina and the name of the active scene.
class LobbyAutoplayTest : public testing::LobbyShellFixture {
protected:
    app::LobbyAutoplay* startPlayer() {
        engine::GameObject* go = engine::GameObject::create("LobbyAutoplay");
        // The player has to outlive the change to GamePlay; otherwise the reopened lobby would
        // stay quiet merely because no player was left in it.
        engine::Object::dontDestroyOnLoad(go);
        auto* player = go->addComponent<app::LobbyAutoplay>();
        player->output = [this](const std::string& line) { lines.push_back(line); };
        // Read afresh at each call, so a test can set othersDone after the player has started.
        player->othersDone = [this] { return othersDone; };
        return player;
    }
    std::vector<std::string> lines;
    bool othersDone = false;
};

TEST_F(LobbyAutoplayTest, WaitsForTheOthersThenStartsOneRun) {
    openLobby();
    StaminaHelper::setStamina(12);
    startPlayer();
    stepSeconds(3);
    EXPECT_TRUE(lines.empty()) << "the other hands are still at work";
    othersDone = true;
    stepSeconds(3);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "lobby: world page, stage 1 selected, stamina 12");
    // A run costs 5 stamina (12 - 7), which is why 3 is too little in the next test.
    EXPECT_EQ(lines[1], "lobby: play pressed, stamina 12 -> 7, stage 1 starts");
    EXPECT_EQ(engine::SceneManager::getActiveScene()->name(), "GamePlay");
    openLobby();
    stepSeconds(3);
    EXPECT_EQ(lines.size(), 2u) << "one run a game";
}

TEST_F(LobbyAutoplayTest, ShortStaminaIsSaidAndNoRunStarts) {
    openLobby();
    StaminaHelper::setStamina(3);
    othersDone = true;
    startPlayer();
    stepSeconds(3);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "lobby: play pressed short of stamina, the stamina purchase opened and no run starts");
    EXPECT_EQ(StaminaHelper::stamina(), 3);
    EXPECT_EQ(engine::SceneManager::getActiveScene()->name(), "Lobby");
}

}  // namespace
}  // namespace game
