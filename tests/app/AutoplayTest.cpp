#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/resources/TextTable.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineFixture.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/events/claims/PopupClaimHeroAtStart.h"
#include "src/scenes/Scenes.h"
#include "src/startup/InitScript.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace {

class AutoplayTest : public engine::testing::EngineFixture {
protected:
    AutoplayTest() {
        engine::Application::clearQuitRequest();
        game::registerScenes();
        engine::Texts::load(engine::Texts::defaultFile());
    }
    ~AutoplayTest() override { engine::Application::clearQuitRequest(); }

    std::vector<std::string> lines;
};

TEST_F(AutoplayTest, ReportsEachSceneAndEndsOnceTheGameIsStill) {
    engine::SceneManager::loadScene(game::startSceneName());
    app::Autoplay::start([this](const std::string& line) { lines.push_back(line); });
    // The loading screen lasts a little over 5 s, then the first launch enters the game-play scene.
    stepSeconds(6);
    EXPECT_EQ(lines, (std::vector<std::string>{"scene: Start", "scene: GamePlay", "scene closed: Start"}));
    EXPECT_FALSE(engine::Application::quitRequested());

    stepSeconds(app::Autoplay::kStillLimit - 1);
    EXPECT_FALSE(engine::Application::quitRequested()) << "still counts from the last thing that happened";
    stepSeconds(1.5);
    EXPECT_TRUE(engine::Application::quitRequested());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines.back(), "autoplay: nothing more to play, the run ends");
    stepSeconds(1);
    EXPECT_EQ(lines.size(), 4u) << "the end is reported once";
}

TEST_F(AutoplayTest, AnAdditiveSceneComesAndGoes) {
    engine::SceneManager::loadScene("Lobby");
    app::Autoplay::start([this](const std::string& line) { lines.push_back(line); });
    step();
    engine::SceneManager::loadScene("EngineDemo", engine::LoadSceneMode::Additive);
    step();
    engine::SceneManager::unloadSceneAsync("EngineDemo");
    step(2);
    EXPECT_EQ(lines, (std::vector<std::string>{"scene: Lobby", "scene: EngineDemo", "scene closed: EngineDemo"}));
}

TEST_F(AutoplayTest, TheFirstGamesTutorialIsReadThroughAndNoRollComesUnderACard) {
    engine::SceneManager::loadScene("GamePlay");
    app::Autoplay::start([this](const std::string& line) { lines.push_back(line); }, true);
    stepSeconds(40);
    std::vector<std::string> read;
    bool rolledUnderACard = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].starts_with("tutorial: ")) read.push_back(lines[i]);
        if (lines[i] == "roll" && !(!read.empty() && read.back() == "tutorial: card 14 read")) rolledUnderACard = true;
    }
    // The first card moves on by itself once the start heroes are claimed; every later one is read.
    ASSERT_GE(read.size(), 14u);
    EXPECT_EQ(read[read.size() - 14], "tutorial: card 1 read");
    EXPECT_EQ(read.back(), "tutorial: card 14 read");
    EXPECT_FALSE(rolledUnderACard);
    EXPECT_EQ(engine::GameObject::find("TutorialGameplay"), nullptr);
}

// The board named on the command line is opened without the start-up scene: it brings the start-up object
// itself, so the first run's pick deals the heroes the player owns instead of an empty row.
TEST_F(AutoplayTest, TheBoardOpenedAloneDealsTheOwnedHeroes) {
    game::openNamedScene("GamePlay");
    stepSeconds(8);
    EXPECT_NE(game::InitScript::instance(), nullptr);
    EXPECT_FALSE(game::HeroHelper::getListHeroAssetOwned().empty());
    engine::GameObject* pick = engine::GameObject::find("PopupClaimHeroAtStart");
    ASSERT_NE(pick, nullptr);
    auto* popup = pick->getComponent<game::PopupClaimHeroAtStart>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->listHero().size(), static_cast<std::size_t>(game::PopupClaimHeroAtStart::kDealCount));
}

// The lobby named on the command line brings the global canvas its windows open on, as the board does.
TEST_F(AutoplayTest, TheLobbyOpenedAloneHasItsWindowLayer) {
    game::openNamedScene("Lobby");
    stepSeconds(2);
    EXPECT_NE(game::InitScript::instance(), nullptr);
    EXPECT_NE(game::CanvasGlobal::instance(), nullptr);
}

}  // namespace
