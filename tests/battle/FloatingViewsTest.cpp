// The pop-up views of numbers and praise, and the run's gold, fate and heart counters.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/TextTable.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/battle/hud/UiIngameFate.h"
#include "src/battle/hud/UiIngameGold.h"
#include "src/battle/hud/UiPlayerHeart.h"
#include "src/battle/presentation/FloatCollectingText.h"
#include "src/battle/presentation/FloatDamage.h"
#include "src/battle/presentation/FxFloatingHp.h"
#include "src/battle/presentation/FxWowCombo.h"
#include "src/board/player/PlayerMain.h"
#include "src/board/run/GameHelper.h"
#include "src/core/events/EventManager.h"

namespace game {
namespace {

// Tests the views one by one on bare objects, assigning only the fields a case needs. The
// animations run on engine time, so each check sits shortly before or after the moment a phase
// ends.
class FloatingViews : public engine::testing::EngineFixture {
protected:
    void SetUp() override { engine::Texts::load(engine::Texts::defaultFile()); }
    // The game speed is static, so it is restored here even when a test stops early.
    void TearDown() override { GameHelper::setTimeScale(1); }

    engine::Text* uiText(engine::GameObject* parent) {
        return engine::GameObject::createUi("Text", parent->transform())->addComponent<engine::Text>();
    }
};

// Speed 2 halves the phases: the figure grows from 0.5 to full size by 0.08 s, holds until 0.34 s
// and is gone at 0.4 s. The checks fall at 0.09, 0.33 and 0.41 s.
TEST_F(FloatingViews, ADamageFigurePopsInHalfTheTimeAtDoubleSpeed) {
    GameHelper::setTimeScale(2);
    engine::GameObject* go = engine::GameObject::create("FloatDamage");
    auto* view = go->addComponent<FloatDamage>();
    view->textAmount = engine::GameObject::create("Text", go->transform())->addComponent<engine::TextMesh>();
    view->setColor(engine::Color::red()).show({1, 2, 0}, 1234);
    EXPECT_EQ(view->textAmount->text(), "1234");
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.5f);
    stepSeconds(0.09);
    EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 0.02f) << "grown by 0.08 s";
    stepSeconds(0.24);
    EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 1e-4f) << "held until 0.34 s";
    EXPECT_TRUE(go->activeSelf());
    stepSeconds(0.08);
    EXPECT_FALSE(go->activeSelf()) << "gone at 0.4 s";
}

TEST_F(FloatingViews, ANewShowCutsTheRunningPopShort) {
    engine::GameObject* go = engine::GameObject::create("FloatDamage");
    auto* view = go->addComponent<FloatDamage>();
    view->show({0, 0, 0}, 1);
    // At normal speed the first pop is shrinking by now and would hide the object at 0.8 s. The
    // check comes at 0.9 s, so the object is still active only if the second show stopped the
    // first animation.
    stepSeconds(0.7);
    view->show({0, 0, 0}, 2);
    stepSeconds(0.2);
    EXPECT_TRUE(go->activeSelf()) << "the first pop's shrink was killed with it";
}

TEST_F(FloatingViews, AComboBannerShowsItsSpriteAndEndsAfterNineTenths) {
    engine::GameObject* go = engine::GameObject::createUi("FxWowCombo");
    auto* banner = go->addComponent<FxWowCombo>();
    banner->scaleRoot = engine::GameObject::createUi("Root", go->transform())->addComponent<engine::CanvasGroup>();
    banner->imageMultiply1 = engine::GameObject::createUi("X1", go->transform())->addComponent<engine::Image>();
    // The list starts at a combo of 2, so the index is the combo minus 2. A combo of 9 would need
    // index 7, beyond these two sprites, and leaves the current picture in place.
    banner->listSpriteMultiply = {std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>()};
    int done = 0;
    banner->show(2, [&] { ++done; });
    EXPECT_EQ(banner->imageMultiply1->sprite(), banner->listSpriteMultiply[0]) << "a combo of 2 shows the first sprite";
    stepSeconds(0.45);
    EXPECT_NEAR(banner->scaleRoot->alpha(), 1.0f, 1e-4f);
    EXPECT_EQ(done, 0);
    // This brings the total to 0.92 s, just after the end at 0.9 s. The callback must have run
    // exactly once and the banner must have hidden itself.
    stepSeconds(0.47);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(go->activeSelf());
    banner->show(9, nullptr);  // no sprite for it: the pictures stay
    EXPECT_EQ(banner->imageMultiply1->sprite(), banner->listSpriteMultiply[0]);
}

TEST_F(FloatingViews, ACollectedAmountEndsInvisible) {
    engine::GameObject* go = engine::GameObject::createUi("FloatCollectingText");
    auto* view = go->addComponent<FloatCollectingText>();
    view->textAmount = uiText(go);
    // Hidden beforehand to show that doAnimation itself switches the text on.
    view->textAmount->gameObject()->setActive(false);
    view->doAnimation(25);
    EXPECT_TRUE(view->textAmount->gameObject()->activeSelf());
    // Searches for the number instead of comparing the whole text, which leaves room for a sign or
    // other formatting around it.
    EXPECT_NE(view->textAmount->text().find("25"), std::string::npos);
    stepSeconds(0.36);
    EXPECT_NEAR(view->textAmount->transform()->localScale().x, 1.0f, 0.02f);
    stepSeconds(0.36);
    EXPECT_NEAR(view->textAmount->transform()->localScale().x, 0.0f, 1e-4f) << "back to nothing by 0.7 s";
    // The text shrinks to nothing first and is switched off a moment later, so the hidden state is
    // checked only after a further 0.1 s.
    stepSeconds(0.1);
    EXPECT_FALSE(view->textAmount->gameObject()->activeSelf());
}

TEST_F(FloatingViews, AGainedAmountRisesFadesAndReturnsToItsPool) {
    engine::GameObject* go = engine::GameObject::createUi("FxFloatingHp");
    // Starts out inactive, like an object resting in its pool; show has to activate it.
    go->setActive(false);
    auto* view = go->addComponent<FxFloatingHp>();
    view->textScore = uiText(go);
    view->prefix = "+";
    view->show(150, {0, 0, 0});
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(view->textScore->text(), "+150");
    // The rise is complete by 0.6 s, but the object stays on for the fade and is inactive by 1.25
    // s in total.
    stepSeconds(0.6);
    EXPECT_NEAR(go->transform()->localPosition().y, FxFloatingHp::kRise, 1e-3f);
    stepSeconds(0.65);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(FloatingViews, TheRunCountersReadTheMainPlayerWhenTold) {
    engine::GameObject* run = engine::GameObject::create("Run");
    auto* player = run->addComponent<PlayerMain>();
    engine::GameObject* hud = engine::GameObject::createUi("Hud");
    auto* gold = hud->addComponent<UiIngameGold>();
    gold->textAmount = uiText(hud);
    auto* fate = hud->addComponent<UiIngameFate>();
    fate->textValue = uiText(hud);
    auto* hearts = hud->addComponent<UiPlayerHeart>();
    for (int i = 0; i < 3; ++i) hearts->listHeart.emplace_back(engine::GameObject::createUi("Heart", hud->transform()));
    player->updateCoin(2'500'000, false);
    player->updateFateCard(2);
    EXPECT_TRUE(gold->textAmount->text().empty()) << "nothing is written on enabling";
    // The counters do not poll the player. They stay empty after the amounts change and are
    // written when this event arrives.
    EventManager::TriggerEvent(OnGameInitializedEvent{});
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix "2".
    EXPECT_EQ(gold->textAmount->text().rfind("2", 0), 0u);
    EXPECT_NE(gold->textAmount->text(), "2500000") << "millions are shortened";
    EXPECT_EQ(fate->textValue->text(), "2");
    struct Case {
        int fate;
        int lit;
    };
    // The number of lit hearts equals the fate cards up to the three hearts available: 2 cards
    // light two, 7 cards still light three.
    for (Case c : {Case{0, 0}, Case{2, 2}, Case{3, 3}, Case{7, 3}}) {
        // The method takes a change, not a new total, so the difference to the present count is
        // passed: from 2 to 0 that is -2, later from 3 to 7 it is 4.
        player->updateFateCard(c.fate - player->currencyFateCard());
        // The hearts are repainted in answer to this event, so it has to follow the change of the
        // count.
        EventManager::TriggerEvent(OnPlayerHeartUpdatedEvent{});
        int lit = 0;
        for (const auto& heart : hearts->listHeart) lit += heart->activeSelf() ? 1 : 0;
        EXPECT_EQ(lit, c.lit) << "fate cards " << c.fate;
    }
}

}  // namespace
}  // namespace game
