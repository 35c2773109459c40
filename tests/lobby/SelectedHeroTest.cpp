// The selected-hero panel's level preview and buttons.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "src/lobby/progression/UiLobbySelectedHero.h"
#include "tests/lobby/HeroScreensFixture.h"

namespace game {
namespace {

// Drives the selected-hero panel by calling its click handlers directly and reads back the level
// shown by its stat widget and the state of its buttons. The constructor wires the panel's fields
// by hand under the local layer and runs a frame. A test then sets a hero's level and cards in the
// shared hero data and calls setData or refreshSelected to make the panel read them.
class SelectedHero : public testing::HeroScreensFixture {
protected:
    SelectedHero() {
        engine::GameObject* go = engine::GameObject::createUi("SelectedHero", local->transform());
        panel = go->addComponent<UiLobbySelectedHero>();
        panel->uiStat = engine::GameObject::createUi("Stat", go->transform())->addComponent<UiLobbyHeroStat>();
        panel->buttonSimulateNext = engine::GameObject::createUi("Next", go->transform());
        panel->buttonSimulatePrev = engine::GameObject::createUi("Prev", go->transform());
        panel->buttonUpgrade = engine::GameObject::createUi("Upgrade", go->transform())->addComponent<ButtonText>();
        step();
    }
    UiLobbySelectedHero* panel = nullptr;
};

TEST_F(SelectedHero, PreviewsStayBetweenTheHerosLevelAndTheTop) {
    HeroHelper::heroLevels().setLevel(2, 23);
    panel->setData(hero(2));
    EXPECT_EQ(panel->uiStat->level(), 23);
    EXPECT_FALSE(panel->buttonSimulatePrev->activeSelf()) << "nothing below the hero's own level";
    // The handler is called although its button is hidden, so the lower limit has to hold in the
    // handler too.
    panel->onClickButtonSimulatePrevLevel();
    EXPECT_EQ(panel->uiStat->level(), 23);
    panel->onClickButtonSimulateNextLevel();
    EXPECT_TRUE(panel->buttonSimulatePrev->activeSelf());
    panel->onClickButtonSimulateNextLevel();
    // Three next clicks from 23 give 24, 25 and 25: the last one is already at the top and must
    // not move the preview.
    panel->onClickButtonSimulateNextLevel();
    EXPECT_EQ(panel->uiStat->level(), 25);
    EXPECT_FALSE(panel->buttonSimulateNext->activeSelf());
    panel->onClickButtonResetLevel();
    EXPECT_EQ(panel->uiStat->level(), 23);

    panel->setData(hero(23));  // not owned: level 0 previews as 1
    EXPECT_EQ(panel->uiStat->level(), 1);
}

TEST_F(SelectedHero, UpgradeTakesOwnershipCardsAndRoomAndOnlyWarnsAtTheTop) {
    HeroHelper::heroLevels().setLevel(2, 2);
    giveCards(2, 8);
    panel->setData(hero(2));
    EXPECT_TRUE(panel->buttonUpgrade->interactable());
    // Eight cards are enough to leave level 2 and seven are not. The panel keeps its hero, and
    // refreshSelected alone has to pick up the new count.
    giveCards(2, 7);
    panel->refreshSelected();
    EXPECT_FALSE(panel->buttonUpgrade->interactable());
    HeroHelper::heroLevels().setLevel(2, HeroHelper::kMaxLevel);
    panel->refreshSelected();
    // Emptied first, so the toast read below can only come from the upgrade click.
    Toast::clearRecent();
    panel->onClickButtonUpgrade();
    EXPECT_EQ(lastToast(), engine::Texts::get("lobbyHeroes.toast.maxLevel"));
    EXPECT_EQ(level(2), HeroHelper::kMaxLevel);
}

}  // namespace
}  // namespace game
