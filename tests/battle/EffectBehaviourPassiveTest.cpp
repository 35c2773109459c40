/*
 * Exercises the component that keeps a unit's timed effects, using a clock the tests set by hand.
 * Effects enter through applyEffect, run out in onGameFrame or are removed by the reset methods,
 * and each change is reported to a callback that the fixture records. An active effect may also
 * hold a marker object obtained from a puller function, which is hidden when the effect ends.
 * Expiry depends on the fake time alone, so a test moves the clock and then calls onGameFrame.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "src/battle/units/EffectBehaviourPassive.h"
#include "src/board/run/GameHelper.h"

namespace {

using game::EffectActivationAction;
using game::EffectBehaviourPassive;
using game::EffectStat;
using game::EffectType;
using game::GameHelper;
using game::StackType;
using Action = EffectActivationAction;
using Call = std::pair<EffectType, Action>;

class EffectBehaviourPassiveTest : public engine::testing::EngineFixture {
protected:
    float now = 10;
    std::vector<Call> calls;
    EffectBehaviourPassive* fx = nullptr;
    engine::GameObject* host = nullptr;

    void SetUp() override {
        // The clock returns the field by reference to the fixture, so assigning to it is all a
        // test does to move time. The frame length is a fixed 0.1 s.
        GameHelper::setTimeGetter([this] { return now; }, [] { return 0.1f; });
        host = engine::GameObject::create("Unit");
        fx = host->addComponent<EffectBehaviourPassive>();
        fx->setCallback([this](EffectType t, Action a) { calls.emplace_back(t, a); });
        // Creates a fresh object named after the requested marker, which lets a test recognise the
        // marker by its name.
        fx->setMarkerPuller([](std::string_view name) { return engine::GameObject::create(std::string(name)); });
    }
    // Applies with the rule under which a repeated effect is accepted only if it ends later than
    // the running one. The return value tells whether it was taken.
    bool apply(EffectType t, float value, float duration) {
        return fx->applyEffect(t, EffectStat{StackType::NoStackLonger, value, duration, 0});
    }
};

TEST_F(EffectBehaviourPassiveTest, UntouchedUnitAnswersNothing) {
    // Walks the enumeration values 0 to 12. Queries for an effect that was never applied must
    // answer with false, zero or null.
    for (int i = 0; i <= 12; ++i) {
        const auto t = static_cast<EffectType>(i);
        EXPECT_FALSE(fx->isEffectActivating(t));
        EXPECT_EQ(fx->getEffectValue(t), 0);
        EXPECT_EQ(fx->getEffectLayerStacked(t), 0);
        EXPECT_EQ(fx->getEffectSingle(t), nullptr);
    }
}

TEST_F(EffectBehaviourPassiveTest, StunStartsChangesAndEndsWithItsMarker) {
    EXPECT_TRUE(apply(EffectType::Stun, 1, 2));
    engine::GameObject* marker = fx->marker(EffectType::Stun);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->name(), "Stun");
    EXPECT_EQ(marker->transform()->parent(), fx->transform());
    EXPECT_TRUE(fx->isEffectActivating(EffectType::Stun));
    // The clock stands at 10, so the first stun ends at 12 and this one moves the end to 13. The
    // next would end at 11 and is turned down without a callback.
    EXPECT_TRUE(apply(EffectType::Stun, 1, 3));   // later end
    EXPECT_FALSE(apply(EffectType::Stun, 1, 1));  // earlier end: refused, silent
    EXPECT_EQ(calls, (std::vector<Call>{{EffectType::Stun, Action::Activate}, {EffectType::Stun, Action::UpdateValue}}));

    // Starts as true so that a false afterwards can only come from the handler, proving that the
    // effect is already cleared when Deactivate is reported.
    bool flagInsideHandler = true;
    fx->setCallback([&](EffectType t, Action a) {
        calls.emplace_back(t, a);
        flagInsideHandler = fx->isEffectActivating(t);
    });
    fx->onGameFrame();
    EXPECT_TRUE(fx->isEffectActivating(EffectType::Stun));
    // Past the extended end of 13; the frame before, still at 10, had to leave the stun alone.
    now = 13.5f;
    fx->onGameFrame();
    EXPECT_FALSE(flagInsideHandler);
    EXPECT_EQ(calls.back(), (Call{EffectType::Stun, Action::Deactivate}));
    // The marker is switched off rather than destroyed, and the component drops its pointer to it,
    // which leaves the object free for reuse.
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(fx->marker(EffectType::Stun), nullptr);
}

// Shield is applied before Burn, yet Burn is reported first: the order comes from the enumeration,
// not from the time of application. A second reset finds nothing active and stays silent.
TEST_F(EffectBehaviourPassiveTest, ResetAllTellsActiveTypesInEnumerationOrder) {
    apply(EffectType::Shield, 1, 5);
    apply(EffectType::Burn, 3, 5);
    calls.clear();
    fx->resetAllSkillEffects();
    EXPECT_EQ(calls, (std::vector<Call>{{EffectType::Burn, Action::Deactivate}, {EffectType::Shield, Action::Deactivate}}));
    EXPECT_FALSE(fx->isEffectActivating(EffectType::Burn));
    EXPECT_FALSE(fx->isEffectActivating(EffectType::Shield));
    EXPECT_EQ(fx->marker(EffectType::Burn), nullptr);
    calls.clear();
    fx->resetAllSkillEffects();
    EXPECT_TRUE(calls.empty());
}

TEST_F(EffectBehaviourPassiveTest, ResetOneType) {
    // Resetting a type that was never applied must report nothing.
    fx->resetSkillEffectType(EffectType::Stun);
    EXPECT_TRUE(calls.empty());
    apply(EffectType::Stun, 1, 5);
    apply(EffectType::Poison, 1, 5);
    calls.clear();
    fx->resetSkillEffectType(EffectType::Stun);
    EXPECT_EQ(calls, (std::vector<Call>{{EffectType::Stun, Action::Deactivate}}));
    EXPECT_FALSE(fx->isEffectActivating(EffectType::Stun));
    EXPECT_TRUE(fx->isEffectActivating(EffectType::Poison));
}

TEST_F(EffectBehaviourPassiveTest, HandlerAddingATypeDuringTheWalkIsSafe) {
    apply(EffectType::Stun, 1, 1);
    fx->setCallback([&](EffectType t, Action a) {
        calls.emplace_back(t, a);
        // Adds a new effect while onGameFrame is still walking the existing ones, so the walk has
        // to survive a change made by its own callback.
        if (t == EffectType::Stun && a == Action::Deactivate) apply(EffectType::Frozen, 1, 0.05f);
    });
    // Stun ended at 11, so this frame ends it and the handler starts Frozen with an end at 12.05.
    // It is still active at 12.01 and gone at 12.1.
    now = 12;
    fx->onGameFrame();
    EXPECT_TRUE(fx->isEffectActivating(EffectType::Frozen));
    now = 12.01f;
    fx->onGameFrame();  // the new effect is walked from this frame on
    EXPECT_TRUE(fx->isEffectActivating(EffectType::Frozen));
    now = 12.1f;
    fx->onGameFrame();
    EXPECT_FALSE(fx->isEffectActivating(EffectType::Frozen));
}

TEST_F(EffectBehaviourPassiveTest, HiddenMarkerServesAnotherUnit) {
    engine::GameObject* shared = engine::GameObject::create("StunMarker");
    // Imitates a pool with a single object: each pull switches the same marker on and hands it out
    // again.
    auto reuse = [shared](std::string_view) {
        shared->setActive(true);
        return shared;
    };
    fx->setMarkerPuller(reuse);
    apply(EffectType::Stun, 1, 1);
    fx->resetAllSkillEffects();
    EXPECT_FALSE(shared->activeSelf());
    auto* other = engine::GameObject::create("Other")->addComponent<EffectBehaviourPassive>();
    other->setMarkerPuller(reuse);
    other->applyEffect(EffectType::Stun, EffectStat{StackType::NoStackLonger, 1, 1, 0});
    // The marker has to move to the new owner and return to the local origin, or it would keep
    // showing at the previous unit.
    EXPECT_EQ(shared->transform()->parent(), other->transform());
    EXPECT_EQ(shared->transform()->localPosition().x, 0);
    EXPECT_TRUE(shared->activeSelf());
}

}  // namespace
