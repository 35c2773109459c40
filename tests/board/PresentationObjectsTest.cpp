// Small presentation objects of the board: the meteor-destroy marker's effect and the play-once-then-idle
// animation helper.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "src/board/map/MarkerEffectMeteorDestroy.h"
#include "src/board/map/SingleCooker.h"
#include "src/board/tables/SkeletonAnimationHelper.h"
#include "src/core/registries/ObjectPooler.h"

namespace game {
namespace {

class PresentationObjects : public engine::testing::EngineFixture {};

TEST_F(PresentationObjects, TheMeteorMarkerPlaysAnEffectWhereItStandsEachTimeItIsShown) {
    // No pool in the scene: showing the marker shows nothing and does not fail.
    auto* marker = engine::GameObject::create("Marker");
    marker->transform()->setPosition({3, 4, 0});
    marker->addComponent<MarkerEffectMeteorDestroy>();
    step();

    auto* poolObject = engine::GameObject::create(std::string(MarkerEffectMeteorDestroy::kPoolName));
    // The pooler is added and filled in while its object is inactive, so initSize and
    // objectTemplate are both set before the object is switched on below.
    poolObject->setActive(false);
    auto* pool = poolObject->addComponent<ObjectPooler>();
    pool->initSize = 0;
    pool->objectTemplate = [] { return engine::GameObject::create("Burst"); };
    poolObject->setActive(true);

    // Each off-and-on is one showing. The marker moves between the two, so the first burst has to
    // stay at (3, 4, 0) while the second appears at (-1, 2, 0): the position is read when the
    // marker is shown.
    marker->setActive(false);
    marker->setActive(true);
    marker->transform()->setPosition({-1, 2, 0});
    marker->setActive(false);
    marker->setActive(true);
    std::vector<engine::Vector3> shown;
    for (engine::Transform* child : poolObject->transform()->children())
        if (child->gameObject()->activeSelf()) shown.push_back(child->position());
    // The time the marker was shown before the pool existed must not be made up later, or there
    // would be three. The assertion also guards the two index reads below.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], (engine::Vector3{3, 4, 0}));
    EXPECT_EQ(shown[1], (engine::Vector3{-1, 2, 0}));
}

TEST_F(PresentationObjects, AnAnimationPlaysOnceAtItsSpeedThenTheIdleLoopsAtItsOwn) {
    auto data = std::make_shared<engine::SkeletonData>(
        "figure", std::vector<std::string>{},
        std::vector<engine::AnimationData>{{"idle", 1.0f, {}}, {"cheer", 0.5f, {}}});
    auto* figure = engine::GameObject::create("Figure")->addComponent<engine::SkeletonAnimation>();
    figure->setSkeletonData(data);
    // The cheer takes track 0 at once, and the idle has to follow by itself, since the test makes
    // no second call.
    SkeletonAnimationHelper::playAnimationOnceThenIdle(figure, {"cheer", 2.0f}, {"idle", 0.5f});
    engine::TrackEntry* current = figure->state().getCurrent(0);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->animationName(), "cheer");
    EXPECT_FLOAT_EQ(current->timeScale(), 2.0f);
    EXPECT_FALSE(current->loop());
    figure->state().update(0.3f);  // 0.6 s of a 0.5 s animation at double speed
    // The entry is fetched again because the track has moved on; the earlier pointer stood for the
    // cheer.
    current = figure->state().getCurrent(0);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->animationName(), "idle");
    EXPECT_TRUE(current->loop());
    EXPECT_FLOAT_EQ(current->timeScale(), 0.5f);
    SkeletonAnimationHelper::playAnimationOnceThenIdle(nullptr, {"cheer", 1}, {"idle", 1});  // no figure: nothing
}

TEST_F(PresentationObjects, TheCookFinishesItsPlaysAtOnceAndTakesTheFigureOfItsOwnObject) {
    auto* go = engine::GameObject::create("Cook");
    auto* figure = go->addComponent<engine::SkeletonAnimation>();
    auto* cook = go->addComponent<SingleCooker>();
    // Nothing here assigns skeleton: the cook picks up the figure that was added to the same
    // object before it.
    EXPECT_EQ(cook->skeleton.get(), figure);
    int done = 0;
    cook->playCookerAnimation([&] { ++done; });
    cook->playCookerAnimation({});
    cook->playPose();
    // No frame is stepped, so the callback has run inside the call. The empty callback and the
    // pose are accepted and leave the count at 1.
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace game
