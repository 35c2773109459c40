/*
 * Checks how a map of timed effects sums up its members: the highest value, the latest end time
 * and the layers. Effects are built by the fixture on a hand-set clock, added under an id, then
 * activated through the map, which is what refreshes the summary.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "src/battle/units/SkillEffectMap.h"

namespace {

using game::SkillEffectMap;
using game::TimedEffect;

class SkillEffectMapTest : public ::testing::Test {
protected:
    float now = 10;
    // The clock lambda reads now through the fixture, so a later change to now reaches effects
    // already made.
    std::shared_ptr<TimedEffect> effect(bool enabled) {
        auto e = std::make_shared<TimedEffect>([this] { return now; }, [] { return 0.1f; });
        e->setEnabled(enabled);
        return e;
    }
};

TEST_F(SkillEffectMapTest, SummaryOfEnabledEffects) {
    SkillEffectMap<int> map;
    map.addEffect(1, effect(true));
    map.addEffect(2, effect(true));
    map.activateSkillValidatedLonger(1, 0.2f, 30);
    map.activateSkillValidatedLonger(2, 0.5f, 20);
    EXPECT_TRUE(map.isEnabled());
    EXPECT_FLOAT_EQ(map.getEffectValue(), 0.5f);
    EXPECT_FLOAT_EQ(map.maxEndTime(), 30);
    EXPECT_EQ(map.layerStacked(), 2);
    // The summary changes only on an activation through the map.
    map.getSkillEffectSingle(2)->deactivate();
    EXPECT_TRUE(map.isActivating());
    // Effect 1 stacks to 0.2 + 0.1 = 0.3. Effect 2 is off by now, so its 0.5 no longer wins.
    map.activateSkillStackedValue(1, 0.1f, 40);
    EXPECT_FLOAT_EQ(map.getEffectValue(), 0.3f);
    EXPECT_EQ(map.layerStacked(), 2);
}

TEST_F(SkillEffectMapTest, DisabledEffectsCountForNothing) {
    SkillEffectMap<int> map;
    map.addEffect(1, effect(false));
    map.activateSkillStackedTime(1, 1, 5);
    EXPECT_FALSE(map.isEnabled());
    EXPECT_EQ(map.getEffectValue(), 0);
}

TEST_F(SkillEffectMapTest, DuplicateIdRefusedBeforeAnyChange) {
    SkillEffectMap<int> map;
    map.addEffect(1, effect(true));
    auto second = effect(true);
    int calls = 0;
    second->setActivationCallback([&](game::EffectActivationAction) { ++calls; });
    EXPECT_THROW(map.addEffect(1, second), std::invalid_argument);
    // Activated directly, outside the map, to show that the refused addEffect() did not replace
    // the callback.
    second->activateNoStackLonger(1, 50);
    EXPECT_EQ(calls, 1);  // its own callback was kept
    EXPECT_EQ(map.map().size(), 1u);
    EXPECT_THROW(map.activateSkillStackedValue(9, 1, 50), std::out_of_range);
    EXPECT_FALSE(map.hasSkillEffectSingle(9));
    EXPECT_EQ(map.getSkillEffectSingle(9), nullptr);
}

}  // namespace
