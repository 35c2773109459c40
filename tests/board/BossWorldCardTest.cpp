/*
 * Checks the reward cards that are turned by a click while picks remain. The cards share one pick
 * counter, which they read and change through callbacks, and each accepted click is announced by
 * an event that the fixture counts. The reward's view appears some frames after the click.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "src/battle/hud/ILvMagicCard.h"
#include "src/battle/hud/ILvRandomCardBossWorld.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/scenes/SceneKit.h"

namespace game {
namespace {

class BossWorldCardTest : public engine::testing::EngineFixture,
                          public IEventListener<OnClickCardRewardBossWorld> {
protected:
    void SetUp() override {
        scenekit::registerRunTemplates();
        scenekit::registerVillageTemplates();  // the card views
        EventManager::AddListener<OnClickCardRewardBossWorld>(this);
    }
    void OnEvent(OnClickCardRewardBossWorld) override { ++clicks; }
    // Builds a closed card holding a two-star reward. Its callbacks refer to the fixture's own
    // counter, so a pick on one card lowers what the others see.
    ILvRandomCardBossWorld* card(const char* name) {
        engine::GameObject* go = engine::GameObject::createUi(name);
        auto* c = go->addComponent<ILvRandomCardBossWorld>();
        c->cardContainer = engine::GameObject::createUi("Container", go->transform())->transform();
        c->countCardCanPick = [this] { return picks; };
        c->updateCountCardRewarCanPick = [this](int amount) { picks += amount; };
        c->setStatusCard(false);
        c->setData(nullptr, MagicCardBuffEntry(&PersistenceAsset::instance().listMagicCard[2], 2));
        return c;
    }
    int picks = 1;
    int clicks = 0;
};

TEST_F(BossWorldCardTest, OnePickTurnsOneCardAndRevealsItsReward) {
    ILvRandomCardBossWorld* first = card("First");
    ILvRandomCardBossWorld* second = card("Second");
    first->onClick();
    EXPECT_EQ(picks, 0);
    EXPECT_TRUE(first->isOpened());
    EXPECT_EQ(clicks, 1);
    // Neither click may count: the first card is already open, and the second finds no picks left.
    // Picks stay at 0 instead of going to -1.
    first->onClick();
    second->onClick();
    EXPECT_EQ(picks, 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(second->isOpened());
    stepSeconds(1);
    ASSERT_NE(first->revealed(), nullptr);
    auto* view = first->revealed()->getComponent<ILvMagicCard>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->cardStar()->starCount, 2);
    EXPECT_TRUE(view->nodeOpen->isPositive());
    EXPECT_EQ(second->revealed(), nullptr);
}

TEST_F(BossWorldCardTest, AnEmptyCardTurnsAndShowsNothing) {
    ILvRandomCardBossWorld* empty = card("Empty");
    empty->setStatusCard(true);
    // Replaces the reward that card() dealt with none. The card still opens, but there is no view
    // to reveal.
    empty->setData(nullptr, std::nullopt);
    empty->onClick();
    stepSeconds(1);
    EXPECT_TRUE(empty->isOpened());
    EXPECT_EQ(empty->revealed(), nullptr);
}

}  // namespace
}  // namespace game
