// The run's small panels and helpers: the countdown, the shield and fate labels, the die's animation player
// and the scene's pools keyed by template.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "src/battle/presentation/AnimationDice.h"
#include "src/battle/presentation/GameConst.h"
#include "src/battle/presentation/MetaFate.h"
#include "src/battle/presentation/MetaPooler.h"
#include "src/battle/presentation/MetaShield.h"
#include "src/battle/presentation/PanelCountExtendedTime.h"
#include "src/board/player/PlayerMain.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/utils/CommonUtils.h"

namespace game {
namespace {

// A run with only a player and its clock, without the board, for panels that need no more than
// these two.
class RunNotices : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        engine::Texts::load(engine::Texts::defaultFile());
        engine::GameObject* go = engine::GameObject::create("Run");
        // The object stays off while it is put together, so the run is activated with its player
        // and dice setting already in place.
        go->setActive(false);
        player = go->addComponent<PlayerMain>();
        run = go->addComponent<GcQuorl>();
        run->mainPlayer = player;
        run->hasSceneRollingDice = false;
        go->setActive(true);
        stepSeconds(1.2);  // past the run clock's start
    }
    engine::Text* text(engine::GameObject* parent) {
        return engine::GameObject::createUi("Text", parent->transform())->addComponent<engine::Text>();
    }
    // Builds the panel switched off and turns it on once its group and label are set. Both are
    // handed back through the reference parameters because the tests read alpha and text from them
    // directly.
    PanelCountExtendedTime* countdown(engine::CanvasGroup*& group, engine::Text*& label) {
        engine::GameObject* go = engine::GameObject::createUi("Countdown");
        go->setActive(false);
        group = go->addComponent<engine::CanvasGroup>();
        label = text(go);
        auto* panel = go->addComponent<PanelCountExtendedTime>();
        panel->canvasGroup = group;
        panel->textTimeLeft = label;
        go->setActive(true);
        return panel;
    }

    PlayerMain* player = nullptr;
    GcQuorl* run = nullptr;
};

TEST_F(RunNotices, TheCountdownShowsTheSecondsLeftRoundedUp) {
    engine::CanvasGroup* group = nullptr;
    engine::Text* label = nullptr;
    PanelCountExtendedTime* panel = countdown(group, label);
    struct Case {
        float time;
        int shown;
    };
    // Any started second counts as a whole one: 0.2 shows 1, 2.1 shows 3 and 59.99 shows 60. Whole
    // values stay as they are, so 3 shows 3 and 0 shows 0.
    for (const Case& c : {Case{0.2f, 1}, Case{3, 3}, Case{2.1f, 3}, Case{0, 0}, Case{59.99f, 60}}) {
        panel->setTime(c.time);
        EXPECT_EQ(label->text(), CommonUtils::FormatString(engine::Texts::get("countExtendedTime.format"), c.shown)) << c.time;
    }
}

TEST_F(RunNotices, TheCountdownFadesInAndOutOnTheRunClockStartingTransparent) {
    engine::CanvasGroup* group = nullptr;
    engine::Text* label = nullptr;
    PanelCountExtendedTime* panel = countdown(group, label);
    step();
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    panel->show();
    stepSeconds(0.05);
    // The bounds are wide on purpose: they ask only that the fade is clearly under way after 0.05
    // s, not for an exact curve.
    EXPECT_GT(group->alpha(), 0.2f);
    EXPECT_LT(group->alpha(), 0.8f);
    run->pause();
    const float held = group->alpha();
    stepSeconds(1);
    EXPECT_FLOAT_EQ(group->alpha(), held);
    run->resume();
    stepSeconds(0.1);
    // The fade goes on from the held value. It has had 0.05 s before the pause and 0.1 s after it,
    // and the paused second does not count.
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    panel->hide();
    stepSeconds(0.15);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    // Hidden mid-fade, the panel stands where the fade was going.
    panel->show();
    // No step runs between show() and this line, so the alpha is still 0 here. Reading 1
    // afterwards means that disabling the panel itself carried the fade to its end.
    panel->gameObject()->setActive(false);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
}

TEST_F(RunNotices, TheShieldCounterShowsForAPositiveCountOnly) {
    engine::GameObject* go = engine::GameObject::createUi("Shield");
    engine::GameObject* count = engine::GameObject::createUi("Count", go->transform());
    auto* shield = go->addComponent<MetaShield>();
    shield->shieldCount = count;
    shield->textShield = text(count);
    EXPECT_EQ(MetaShield::instance(), shield);
    struct Case {
        int shield;
        bool shown;
    };
    // The cases switch between hidden and shown, so the counter has to be turned off again as well
    // as on. Zero counts as no shield, and 1 is the smallest count that shows.
    for (const Case& c : {Case{-1, false}, Case{5, true}, Case{-3, false}, Case{0, false}, Case{1, true}}) {
        shield->setAcativeShield(c.shield);
        EXPECT_EQ(count->activeSelf(), c.shown) << c.shield;
    }
    shield->SetTextShield("7");
    EXPECT_EQ(shield->textShield->text(), "7");
}

TEST_F(RunNotices, TheFatePriceTellsWhetherTheRunPlayerCanPayAndFollowsItsFateCards) {
    engine::GameObject* go = engine::GameObject::createUi("Fate");
    // Kept off until textPrice is set, so the label exists by the time the component is enabled.
    go->setActive(false);
    auto* fate = go->addComponent<MetaFate>();
    fate->textPrice = text(go);
    go->setActive(true);
    step();
    // Builds the expected label from the same format and price as the component; only the prefix
    // tells whether the player can pay.
    const auto price = [](const std::string& prefix) {
        return CommonUtils::FormatString(engine::Texts::get("fate.price.format"), prefix, MetaFate::priceFateCard);
    };
    EXPECT_EQ(fate->textPrice->text(), price(GameConst::textEmpty()));
    player->updateFateCard(1);
    // Read without a step after the update, so the label must be rewritten by the change of
    // currency itself and not by a later frame.
    EXPECT_EQ(fate->textPrice->text(), price(GameConst::textAffordable()));
    player->updateFateCard(-5);
    // Taking 5 from 1 would give -4; the currency stops at 0 and the label goes back to the prefix
    // for a player who cannot pay.
    EXPECT_EQ(player->currencyFateCard(), 0);
    EXPECT_EQ(fate->textPrice->text(), price(GameConst::textEmpty()));
    // Hidden, the label no longer listens.
    go->setActive(false);
    player->updateFateCard(2);
    // One card was enough for the affordable prefix above, so two would change the label if it
    // were still listening.
    EXPECT_EQ(fate->textPrice->text(), price(GameConst::textEmpty()));

    FateAsset claimed;
    claimed.id = 3;
    // The object is still switched off here; claiming a fate stores it all the same.
    fate->onClaimFate(claimed);
    ASSERT_TRUE(fate->claimedFate().has_value());
    EXPECT_EQ(fate->claimedFate()->id, 3);
}

TEST_F(RunNotices, TheDieAnimationPlaysItsClipAtItsScaleTimesTheDiesAndNothingWithoutOne) {
    engine::GameObject* go = engine::GameObject::create("Dice");
    auto* animator = go->addComponent<engine::Animator>();
    engine::AnimatorController controller;
    controller.states.push_back({"Idle", engine::AnimationClip("Idle", 1), true, 1});
    controller.states.push_back({"Roll", engine::AnimationClip("Roll", 0.9f), false, 1});
    ASSERT_TRUE(animator->setController(std::move(controller)));
    auto* dice = go->addComponent<AnimationDice>();
    dice->animatorModel = animator;
    // A speed other than 1 makes it visible whether the animator was touched.
    animator->speed = 0.7f;

    // No clip has been set yet, so playing must leave both the state and the speed alone.
    dice->playAnimAction();
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(animator->speed, 0.7f);

    // This clip is a different object from the one in the controller and shares its name and
    // length, so the state cannot be found by comparing pointers.
    dice->animationAction = {std::make_shared<engine::AnimationClip>("Roll", 0.9f), 1.5f};
    dice->setTimeScale(2);
    EXPECT_FLOAT_EQ(animator->speed, 0.7f) << "a new scale waits for the next play";
    dice->playAnimAction();
    EXPECT_EQ(animator->currentStateName(), "Roll");
    // 1.5 from the action times 2 from the die gives 3. The earlier 0.7 is replaced, not
    // multiplied in.
    EXPECT_FLOAT_EQ(animator->speed, 3);
}

class ScenePools : public engine::testing::EngineFixture {
protected:
    void SetUp() override { pooler = engine::GameObject::create("MetaPooler")->addComponent<MetaPooler>(); }
    // Each call makes a new Template object, so two calls with one path give two objects that must
    // still lead to the same pool.
    std::shared_ptr<engine::Template> effect(const std::string& path) {
        return std::make_shared<engine::Template>(engine::Template{path, [] { return engine::GameObject::create("Fx"); }});
    }
    MetaPooler* pooler = nullptr;
};

TEST_F(ScenePools, OneTemplateMakesOnePoolUnderTheFirstParentAndCopiesGoWhereAsked) {
    engine::GameObject* first = engine::GameObject::create("First");
    engine::GameObject* second = engine::GameObject::create("Second");
    auto fx = effect("fx/A");
    engine::GameObject* a = pooler->pull(fx, {1, 2, 0}, first->transform());
    engine::GameObject* b = pooler->pull(effect("fx/A"), {3, 4, 0}, second->transform());
    ObjectPooler* pool = pooler->poolerOf(*fx);
    ASSERT_NE(pool, nullptr);
    // The second pull names another parent and even another Template object, yet the pool stays
    // where the first pull put it. Only the copy goes under the second parent.
    EXPECT_EQ(pool->transform()->parent(), first->transform());
    // The first copy is still active and so in use, which forces the pool to hand out another one.
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->activeSelf() && b->activeSelf());
    EXPECT_EQ(a->transform()->parent(), first->transform());
    EXPECT_EQ(b->transform()->parent(), second->transform());
    EXPECT_EQ(b->transform()->position(), (engine::Vector3{3, 4, 0}));
    // Without a parent, the copy is made under the pool of its template.
    engine::GameObject* c = pooler->pull(effect("fx/B"), {0, 0, 0});
    ObjectPooler* other = pooler->poolerOf(*effect("fx/B"));
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, pool);
    EXPECT_EQ(c->transform()->parent(), other->transform());
    // A null template gives back null, and callers must be ready for that.
    EXPECT_EQ(pooler->pull(nullptr, {0, 0, 0}), nullptr);
}

TEST_F(ScenePools, APushedCopyGoesBackToItsPoolForTheNextPullAndAStrangerIsDestroyed) {
    auto fx = effect("fx/A");
    engine::GameObject* a = pooler->pull(fx, {1, 2, 0});
    ObjectPooler* pool = pooler->poolerOf(*fx);
    // Taken before the push, so the later comparison shows that pulling again added no copy.
    const std::size_t copies = pool->pooled().size();
    pooler->push(a);
    ASSERT_FALSE(a->isDestroyed()) << "its pool still lists it";
    EXPECT_FALSE(a->activeSelf());
    // Pushing switches the copy off and also moves it back under its pool, away from wherever it
    // was used.
    EXPECT_EQ(a->transform()->parent(), pool->transform());
    EXPECT_EQ(pooler->pull(fx, {5, 5, 0}), a);
    EXPECT_EQ(pool->pooled().size(), copies);
    // A copy that went back by itself is reused as well, and pushing it again later is harmless.
    a->setActive(false);
    // Switching a copy off is enough to free it for the next pull; it need not pass through push.
    EXPECT_EQ(pooler->pull(fx, {0, 0, 0}), a);

    // A Ref turns false once its object is destroyed, where a raw pointer could not be tested
    // after that.
    engine::Ref<engine::GameObject> stranger(engine::GameObject::create("Stranger"));
    pooler->push(stranger.get());
    step();
    EXPECT_FALSE(stranger);
}

TEST_F(ScenePools, APoolDestroyedWithItsParentIsMadeAgain) {
    engine::GameObject* parent = engine::GameObject::create("Parent");
    auto fx = effect("fx/A");
    pooler->pull(fx, {0, 0, 0}, parent->transform());
    engine::Object::destroy(parent);
    step();
    // The pool was made under the parent and went with it. The lookup must report null here, not a
    // pointer to the destroyed pool, or the next pull would use it.
    EXPECT_EQ(pooler->poolerOf(*fx), nullptr);
    engine::GameObject* copy = pooler->pull(fx, {0, 0, 0});
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_NE(pooler->poolerOf(*fx), nullptr);
}

}  // namespace
}  // namespace game
