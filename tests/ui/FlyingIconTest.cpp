// Flights of icons to a counter: pooled bursts, single items, the shared default option, and the end of a
// flight reported exactly once.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/time/Time.h"
#include "src/ui/widgets/CurveTransitionHelper.h"
#include "src/ui/widgets/FlyToAnimation.h"

namespace {
using namespace game;
using engine::GameObject;
using engine::Vector3;

// jump and picture are in place before reset() runs, so the transition component sees the whole
// tree.
GameObject* iconTree(const char* name) {
    GameObject* icon = GameObject::create(name);
    GameObject* jump = GameObject::create("jump", icon->transform());
    GameObject::create("picture", jump->transform());
    icon->addComponent<ItemCurveTransition>()->reset();
    return icon;
}

class FlightTest : public engine::testing::EngineFixture {
protected:
    // The object stays inactive until the size and template are set, so that the pooler is not
    // activated without them.
    ObjectPooler* makePool(int initSize = 3) {
        GameObject* go = GameObject::create("IconPool");
        go->setActive(false);
        auto* pooler = go->addComponent<ObjectPooler>();
        pooler->initSize = initSize;
        pooler->objectTemplate = [] { return iconTree("Icon"); };
        go->setActive(true);
        return pooler;
    }
    // Icons in flight are active children of the pool and returned ones are inactive, so this
    // counts the icons not yet released.
    int activeIcons(ObjectPooler* pool) {
        int n = 0;
        for (int i = 0; i < pool->gameObject()->transform()->childCount(); ++i)
            n += pool->gameObject()->transform()->getChild(i)->gameObject()->activeSelf();
        return n;
    }
    const Vector3 from{0, 0, 0};
    const Vector3 to{100, 50, 0};
};

TEST_F(FlightTest, TheSharedDefaultHoldsItsColumn) {
    const TransitionOption& o = CurveTransitionHelper::defaultOption();
    EXPECT_FLOAT_EQ(o.startScale, 1.5f);
    EXPECT_EQ(o.count, 15);
    EXPECT_FLOAT_EQ(o.staggerDelay, 0);
    EXPECT_FLOAT_EQ(o.moveDuration, 1.2f);
    EXPECT_FLOAT_EQ(o.jumpHeight, 250);
    EXPECT_FLOAT_EQ(o.releaseDelay, 0.05f);
    EXPECT_FLOAT_EQ(o.maxRotation, 360);
    EXPECT_EQ(o.moveEase, engine::Ease::InQuad);
    EXPECT_TRUE(static_cast<bool>(o.onStart));
    // A freshly built option differs from the shared default: one icon instead of 15, unscaled,
    // staggered by 0.05 s and released after 0.1 s.
    const TransitionOption fresh;
    EXPECT_FLOAT_EQ(fresh.startScale, 1);
    EXPECT_EQ(fresh.count, 1);
    EXPECT_FLOAT_EQ(fresh.staggerDelay, 0.05f);
    EXPECT_FLOAT_EQ(fresh.releaseDelay, 0.1f);
}

TEST_F(FlightTest, CloningByAmountCapsAndLeavesTheDefaultAlone) {
    // An amount of 1 keeps the default's 15 icons, 2 raises the count to 20, and 10 still gives no
    // more than 20.
    const std::pair<int, int> rows[] = {{1, 15}, {2, 20}, {10, 20}};
    for (auto [amount, count] : rows) EXPECT_EQ(CurveTransitionHelper::cloneTransitionByAmount(amount).count, count) << amount;
    EXPECT_EQ(CurveTransitionHelper::defaultOption().count, 15);
}

TEST_F(FlightTest, APlainPooledFlightArrivesOnceAndReturnsItsIcon) {
    ObjectPooler* pool = makePool();
    int completions = 0;
    CurveTransitionHelper::doTransition(pool, from, to, nullptr, [&] { ++completions; });
    step(2);
    EXPECT_EQ(activeIcons(pool), 1);
    stepSeconds(0.9);
    // A null option means one icon and about 1 s of flight, so completion falls between this check
    // and the one 0.15 s later.
    EXPECT_EQ(completions, 0);
    stepSeconds(0.15);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(activeIcons(pool), 1);  // released 0.1 s after arrival
    stepSeconds(0.15);
    EXPECT_EQ(activeIcons(pool), 0);
    stepSeconds(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(FlightTest, TheDefaultBurstStartsTogetherAndCompletesOnce) {
    ObjectPooler* pool = makePool();
    int completions = 0;
    TransitionOption option = CurveTransitionHelper::defaultOption();
    // option is a copy, so dropping onStart leaves the shared default as it was.
    option.onStart = nullptr;
    int spawned = 0;
    option.onSpawnItem = [&](ItemCurveTransition* item) {
        ++spawned;
        EXPECT_FLOAT_EQ(item->gameObject()->transform()->localScale().x, 1.5f);
    };
    CurveTransitionHelper::doTransition(pool, from, to, &option, [&] { ++completions; });
    step(2);
    // With no stagger all 15 start together, though the pool was made with an initSize of 3. The
    // burst as a whole reports one completion, after the 1.2 s move.
    EXPECT_EQ(spawned, 15);
    EXPECT_EQ(activeIcons(pool), 15);
    stepSeconds(1.25);
    EXPECT_EQ(completions, 1);
    stepSeconds(0.1);
    EXPECT_EQ(activeIcons(pool), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(FlightTest, ACutShortFlightStillEndsOnce) {
    ObjectPooler* pool = makePool();
    int completions = 0;
    TransitionOption option;
    option.count = 3;
    option.staggerDelay = 0.5f;
    CurveTransitionHelper::doTransition(pool, from, to, &option, [&] { ++completions; });
    step(2);
    // Only the first icon is out by now, since the others are due 0.5 s apart. Completion must
    // still be reported, or a caller waiting for it would wait forever.
    engine::Object::destroy(pool->gameObject());
    step(2);
    EXPECT_EQ(completions, 1);
    // 3 s outlast the two staggers and a flight, so a late second report would show.
    stepSeconds(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(FlightTest, ACountBelowOneFliesNothingAndCompletes) {
    ObjectPooler* pool = makePool();
    TransitionOption option;
    option.count = 0;
    int completions = 0;
    CurveTransitionHelper::doTransition(pool, from, to, &option, [&] { ++completions; });
    // Checked before any step, because completion comes from within the call.
    EXPECT_EQ(completions, 1);
    step(2);
    EXPECT_EQ(activeIcons(pool), 0);
}

TEST_F(FlightTest, ASingleItemWithNegativeReleaseStaysAtTheTarget) {
    GameObject* icon = iconTree("Single");
    icon->transform()->setLocalScale({2, 2, 2});
    TransitionOption option;
    option.releaseDelay = -1;
    option.startScale = 1.5f;
    int completions = 0;
    CurveTransitionHelper::doTransition(icon->getComponent<ItemCurveTransition>(), from, to, &option, [&] { ++completions; });
    stepSeconds(1.2);
    EXPECT_EQ(completions, 1);
    // startScale multiplies the scale the icon already had: 2 * 1.5 = 3.
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 3);
    stepSeconds(1);
    // A negative releaseDelay means no release, so the icon is still there a second after arrival.
    ASSERT_TRUE(GameObject::find("Single"));
    EXPECT_NEAR(icon->transform()->position().x, 100, 0.01f);
}

TEST_F(FlightTest, ASingleItemIsDestroyedAfterItsRelease) {
    GameObject* icon = iconTree("Single");
    // The Ref turns false when the object is destroyed, which the raw icon pointer could not show.
    engine::Ref<GameObject> ref(icon);
    int completions = 0;
    CurveTransitionHelper::doTransition(icon->getComponent<ItemCurveTransition>(), from, to, nullptr, [&] { ++completions; });
    stepSeconds(1.1);
    EXPECT_EQ(completions, 1);
    stepSeconds(0.2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(completions, 1);
}

// Does nothing itself; it only gives the routine a component to run on.
class FlyHost : public engine::Behaviour {};

TEST_F(FlightTest, FlyToRisesOverTheMidpointAndCallsBackAfterItsFlight) {
    auto* host = GameObject::create("host")->addComponent<FlyHost>();
    GameObject* flyer = GameObject::create("flyer");
    flyer->transform()->setPosition({0, 0, 0});
    bool called = false;
    const double started = engine::Time::realtimeSinceStartup();
    double calledAt = 0;
    host->startRoutine(FlyToAnimation::IEStartAnimation(flyer->transform(), {10, 0, 0}, {0, 0, 0}, [&] {
        called = true;
        calledAt = engine::Time::realtimeSinceStartup();
    }));
    // The routine waits about 0.7 s and then flies for about 1 s, which puts the callback near 1.7
    // s. At 1.19 s the flyer is about halfway: x near 5, and y near 5 although both ends lie at y
    // = 0.
    stepSeconds(0.69);
    EXPECT_FLOAT_EQ(flyer->transform()->position().x, 0);
    stepSeconds(0.5);
    EXPECT_NEAR(flyer->transform()->position().x, 5, 0.3f);
    EXPECT_NEAR(flyer->transform()->position().y, 5, 0.1f);
    stepSeconds(0.6);
    EXPECT_TRUE(called);
    EXPECT_NEAR(calledAt - started, 1.7, 0.03);
    EXPECT_FLOAT_EQ(flyer->transform()->position().x, 10);
    EXPECT_FLOAT_EQ(flyer->transform()->localScale().x, 0);
}

}  // namespace
