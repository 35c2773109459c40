/*
 * Drives timed effects by hand on a fake clock. An application is taken or refused by its stacking
 * rule, sets the strength, end time and layers, and reports through the activation callback.
 * Nothing ends by itself: a test moves the clock and calls onFrame, which ends effects past their
 * time and counts the cooldown down. An effect must be enabled before it accepts anything.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "src/battle/units/SequentialEffect.h"
#include "src/battle/units/SkillContext.h"
#include "src/battle/units/TimedEffect.h"

namespace {

using game::EffectActivationAction;
using game::EffectStat;
using game::SequentialEffect;
using game::StackType;
using game::TimedEffect;
using Action = EffectActivationAction;

class TimedEffectTest : public ::testing::Test {
protected:
    // The effects read the clock and the frame length through lambdas, so changing these fields
    // takes effect at the next call.
    float now = 100;
    float delta = 0.5f;
    std::vector<Action> calls;

    // The lambdas capture the fixture and not the effect, so the returned effect can be copied or
    // moved and still reports into the same list.
    TimedEffect make() {
        TimedEffect e([this] { return now; }, [this] { return delta; });
        e.setEnabled(true);
        e.setActivationCallback([this](Action a) { calls.push_back(a); });
        return e;
    }
};

TEST_F(TimedEffectTest, StackingRulesTable) {
    struct Case {
        const char* name;
        StackType rule;
        bool running;      // a first application of 0.5 until now + 10 (StackTime: for 10 s) came before
        float value;
        float endOrDuration;  // absolute end time, or a duration for StackTime
        bool taken;
        float percent;
        float endTime;
        int layers;
        // The newest callback after both applications. In a refused row this is still the Activate
        // of the first one, because a refusal reports nothing.
        Action lastCall;
    };
    // The longer and shorter rules refuse an equal end time. StackValue adds strengths, 0.5 + 0.25
    // = 0.75, and takes the new end even if it is earlier. StackTime keeps the larger strength and
    // adds the duration to the running end, 110 + 5 = 115, without adding a layer.
    const Case cases[] = {
        {"longer, idle", StackType::NoStackLonger, false, 0.3f, 105, true, 0.3f, 105, 1, Action::Activate},
        {"longer, later end", StackType::NoStackLonger, true, 0.1f, 120, true, 0.1f, 120, 1, Action::UpdateValue},
        {"longer, same end", StackType::NoStackLonger, true, 0.9f, 110, false, 0.5f, 110, 1, Action::Activate},
        {"longer, earlier end", StackType::NoStackLonger, true, 0.9f, 105, false, 0.5f, 110, 1, Action::Activate},
        {"shorter, idle", StackType::NoStackShorter, false, 0.3f, 200, true, 0.3f, 200, 1, Action::Activate},
        {"shorter, earlier end", StackType::NoStackShorter, true, 0.2f, 105, true, 0.2f, 105, 1, Action::UpdateValue},
        {"shorter, same end", StackType::NoStackShorter, true, 0.2f, 110, false, 0.5f, 110, 1, Action::Activate},
        {"shorter, later end", StackType::NoStackShorter, true, 0.2f, 120, false, 0.5f, 110, 1, Action::Activate},
        {"value, idle", StackType::StackValue, false, 0.3f, 105, true, 0.3f, 105, 1, Action::Activate},
        {"value, running, earlier end", StackType::StackValue, true, 0.25f, 104, true, 0.75f, 104, 2, Action::UpdateValue},
        {"time, idle", StackType::StackTime, false, 0.3f, 5, true, 0.3f, 105, 1, Action::Activate},
        {"time, running, smaller", StackType::StackTime, true, 0.3f, 5, true, 0.5f, 115, 1, Action::UpdateValue},
        {"time, running, larger", StackType::StackTime, true, 0.8f, 5, true, 0.8f, 115, 1, Action::UpdateValue},
        {"time, negative duration never ends", StackType::StackTime, true, 0.8f, -1, true, 0.8f, 10000000, 1, Action::UpdateValue},
        {"zero value refused", StackType::StackValue, true, 0, 120, false, 0.5f, 110, 1, Action::Activate},
    };
    for (const Case& c : cases) {
        calls.clear();
        TimedEffect e = make();
        auto apply = [&](float v, float t) {
            switch (c.rule) {
                case StackType::NoStackLonger: return e.activateNoStackLonger(v, t);
                case StackType::NoStackShorter: return e.activateNoStackShorter(v, t);
                case StackType::StackValue: return e.activateStackedValue(v, t);
                case StackType::StackTime: return e.activateStackedTime(v, t);
            }
            return false;
        };
        if (c.running) {
            // The clock stands at 100, so a duration of 10 and an end time of 110 give each rule
            // the same starting point.
            ASSERT_TRUE(apply(0.5f, c.rule == StackType::StackTime ? 10 : 110)) << c.name;
        }
        EXPECT_EQ(apply(c.value, c.endOrDuration), c.taken) << c.name;
        EXPECT_FLOAT_EQ(e.percent(), c.percent) << c.name;
        EXPECT_FLOAT_EQ(e.endTime(), c.endTime) << c.name;
        EXPECT_EQ(e.layerStacked(), c.layers) << c.name;
        ASSERT_FALSE(calls.empty()) << c.name;
        EXPECT_EQ(calls.back(), c.lastCall) << c.name;
    }
}

TEST_F(TimedEffectTest, DisabledEffectRefusesEverything) {
    // Built without make(), so it is never enabled. All four ways to apply it are refused, and
    // setCooldown is ignored as well.
    TimedEffect e([this] { return now; }, [this] { return delta; });
    EXPECT_FALSE(e.activateNoStackLonger(1, 200));
    EXPECT_FALSE(e.activateNoStackShorter(1, 200));
    EXPECT_FALSE(e.activateStackedValue(1, 200));
    EXPECT_FALSE(e.activateStackedTime(1, 5));
    e.setCooldown(3);
    EXPECT_EQ(e.cooldown(), 0);
    EXPECT_FALSE(e.isActivating());
}

TEST_F(TimedEffectTest, ThreeStackedValuesThenExpiry) {
    TimedEffect e = make();
    e.activateStackedValue(0.1f, 110);
    e.activateStackedValue(0.2f, 120);
    e.activateStackedValue(0.3f, 105);
    EXPECT_FLOAT_EQ(e.percent(), 0.6f);
    EXPECT_EQ(e.layerStacked(), 3);
    // The last application sets the end, so the stack ends at 105 although an earlier layer asked
    // for 120.
    EXPECT_EQ(e.endTime(), 105);
    EXPECT_EQ(calls, (std::vector<Action>{Action::Activate, Action::UpdateValue, Action::UpdateValue}));
    now = 105.5f;
    e.onFrame();
    EXPECT_FALSE(e.isActivating());
    // An ended stack keeps no layers, so the next one counts from one.
    EXPECT_EQ(e.layerStacked(), 0);
    e.activateStackedValue(0.1f, 200);
    EXPECT_FLOAT_EQ(e.percent(), 0.1f);
    EXPECT_EQ(e.layerStacked(), 1);
}

TEST_F(TimedEffectTest, DeactivateOnlyReportsARunningEffect) {
    TimedEffect e = make();
    e.deactivate();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(e.layerStacked(), 0);
    e.activateStackedValue(0.2f, 200);
    e.activateStackedValue(0.2f, 200);
    int layersSeen = -1;
    e.setActivationCallback([&](Action a) {
        calls.push_back(a);
        layersSeen = e.layerStacked();
    });
    e.deactivate();
    EXPECT_EQ(calls.back(), Action::Deactivate);
    // The callback runs before the layers are cleared, so a listener can still see how many the
    // ended effect had.
    EXPECT_EQ(layersSeen, 2);
}

TEST_F(TimedEffectTest, PartialRemovalLowersValueAndLayer) {
    TimedEffect e = make();
    e.activateStackedValue(0.2f, 200);
    e.activateStackedValue(0.3f, 200);
    // Taking 0.2 from the sum of 0.5 leaves 0.3 and one layer, and the effect goes on with an
    // UpdateValue. Removing the rest ends it with a Deactivate.
    e.deactivateStackedValue(0.2f);
    EXPECT_FLOAT_EQ(e.percent(), 0.3f);
    EXPECT_EQ(e.layerStacked(), 1);
    EXPECT_EQ(calls.back(), Action::UpdateValue);
    e.deactivateStackedValue(0.3f);
    EXPECT_FALSE(e.isActivating());
    EXPECT_EQ(calls.back(), Action::Deactivate);
}

TEST_F(TimedEffectTest, ResetSendsNothingAndKeepsSettings) {
    TimedEffect e = make();
    e.setEffectStat(EffectStat{StackType::StackValue, 0.4f, 3, 2}, true);
    e.activate();
    // The argument's type picks the slot: the 64-bit integer and the float are stored separately,
    // and reset clears both.
    e.setExtraValue(std::int64_t{7}).setExtraValue(1.5f);
    calls.clear();
    e.reset();
    // Listeners are not told about a reset. It clears the running state and the extra values,
    // while the cooldown, the enabled flag and the stored stat stay.
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(e.isActivating());
    EXPECT_EQ(e.effectExtraValueLong(), 0);
    EXPECT_EQ(e.effectExtraValueFloat(), 0);
    EXPECT_EQ(e.cooldown(), 2);
    EXPECT_TRUE(e.isEnabled());
    EXPECT_EQ(e.effectStat().stackType, StackType::StackValue);
}

TEST_F(TimedEffectTest, ActivateUsesStoredStatAndZeroDurationEndsNextFrame) {
    TimedEffect e = make();
    // With a duration of 0 the end equals the current time, and an effect ends only once the clock
    // is past its end. The first onFrame at the same time therefore leaves it running.
    e.setEffectStat(EffectStat{StackType::NoStackLonger, 1, 0, 1.2f}, false);
    EXPECT_TRUE(e.activate());
    EXPECT_EQ(e.cooldown(), 1.2f);
    e.onFrame();  // same clock time: not yet ended
    EXPECT_TRUE(e.isActivating());
    now += 0.01f;
    e.onFrame();
    EXPECT_FALSE(e.isActivating());
    // Every onFrame takes off one delta of 0.5, also while the effect is running: 1.2, 0.7, 0.2,
    // then -0.3. Once the cooldown is no longer above zero it is left alone.
    EXPECT_FLOAT_EQ(e.cooldown(), 1.2f - 0.5f - 0.5f);
    e.onFrame();
    EXPECT_FLOAT_EQ(e.cooldown(), 1.2f - 1.5f);  // it may end below zero
    e.onFrame();
    EXPECT_FLOAT_EQ(e.cooldown(), 1.2f - 1.5f);  // and stops counting there
}

TEST_F(TimedEffectTest, EndlessEffectRefusesLonger) {
    TimedEffect e = make();
    e.setEffectStat(EffectStat{StackType::NoStackLonger, 1, -1, 0}, false);
    EXPECT_TRUE(e.activate());
    // A negative duration is stored as this far end time, not as a special state. An end of
    // 9999999 is still earlier, so the longer rule refuses it.
    EXPECT_EQ(e.endTime(), 10000000.0f);
    EXPECT_FALSE(e.activateNoStackLonger(2, 9999999));
}

TEST_F(TimedEffectTest, ChainedEffectStartsWhenTheFirstEnds) {
    auto second = std::make_shared<TimedEffect>(make());
    second->setEffectStat(EffectStat{StackType::NoStackLonger, 0.7f, 4, 0}, false);
    TimedEffect first = make();
    bool allowed = false;
    // The chained effect is shared, so the test can watch the same object that the sequence
    // starts.
    auto seq = std::make_shared<SequentialEffect>(second);
    seq->setActivationValidator([&] { return allowed; });
    first.append(seq);
    first.activateNoStackLonger(1, 101);
    now = 102;
    first.onFrame();
    // The validator is asked when the first effect ends. A refusal is not kept for later: the
    // second effect starts only after the first has run and ended again.
    EXPECT_FALSE(second->isActivating());
    allowed = true;
    first.activateNoStackLonger(1, 103);
    now = 104;
    first.onFrame();
    EXPECT_FLOAT_EQ(second->percent(), 0.7f);
    // The second effect's 4 s count from the frame that noticed the end, 104 + 4 = 108, and not
    // from the first effect's end time of 103.
    EXPECT_FLOAT_EQ(second->endTime(), 108);
}

TEST_F(TimedEffectTest, EffectActionRunsOnEachTakenApplication) {
    // The effect is given a plain pointer to the counter, which is declared before the effect and
    // so outlives it.
    struct Counter : game::SkillContext {
        int runs = 0;
        void runSkill() override { ++runs; }
    } counter;
    TimedEffect e = make();
    e.setEffectAction(&counter);
    e.activateNoStackLonger(1, 110);
    e.activateNoStackLonger(1, 105);  // refused
    e.activateNoStackLonger(1, 120);
    EXPECT_EQ(counter.runs, 2);
}

TEST_F(TimedEffectTest, SetEnabledFalseEndsAndZeroesCooldown) {
    TimedEffect e = make();
    e.setEffectStat(EffectStat{StackType::NoStackLonger, 1, 5, 3}, false);
    e.activate();
    e.setEnabled(false);
    EXPECT_FALSE(e.isActivating());
    EXPECT_EQ(e.cooldown(), 0);
    EXPECT_EQ(calls.back(), Action::Deactivate);
    // The effect is still disabled here, yet updateCooldown is accepted, unlike setCooldown on a
    // disabled effect.
    e.updateCooldown(2);
    EXPECT_EQ(e.cooldown(), 2);
}

TEST_F(TimedEffectTest, EffectStatEditsReturnCopies) {
    EffectStat s{StackType::StackTime, 1, 2, 3};
    // setValue changes the object it is called on and returns a separate copy, so the later
    // setDuration on the copy leaves the original at 2.
    EffectStat copy = s.setValue(5);
    copy.setDuration(9);
    EXPECT_EQ(s.value, 5);
    EXPECT_EQ(s.duration, 2);
    EXPECT_EQ(copy.duration, 9);
    EXPECT_EQ(s.clone().cooldown, 3);
}

}  // namespace
