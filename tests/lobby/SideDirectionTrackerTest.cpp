// A lobby figure turns to where it goes only on a move of more than one unit within one tick.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "src/lobby/shell/SideDirectionTracker.h"

namespace game {
namespace {

// Moves a walker and lets the tracker's tick pass, then reads the facing from the sign of the
// child figure's x scale: 1 is right and -1 is left. The tests set only the walker's position, and
// the tracker does the turning.
class SideDirectionTrackerTest : public engine::testing::EngineFixture {
protected:
    SideDirectionTrackerTest() {
        walker = engine::GameObject::create("Walker");
        figure = engine::GameObject::create("Figure", walker->transform());
        tracker = walker->addComponent<SideDirectionTracker>();
        step();
    }
    void moveBy(float dx) {
        const engine::Vector3 p = walker->transform()->localPosition();
        walker->transform()->setLocalPosition({p.x + dx, p.y, p.z});
    }
    float facing() const { return figure->transform()->localScale().x; }
    engine::GameObject* walker = nullptr;
    engine::GameObject* figure = nullptr;
    SideDirectionTracker* tracker = nullptr;
};

TEST_F(SideDirectionTrackerTest, SlowDriftsKeepTheFacingAndAJumpTurnsIt) {
    // The fixture never assigns the graphic; the tracker has taken the walker's child by itself.
    EXPECT_EQ(tracker->graphic, figure->transform());
    // The ten moves add up to 5 units, but each tick sees only 0.5. The distance must be measured
    // from the last tick, not from the last turn.
    for (int i = 0; i < 10; ++i) {
        moveBy(-0.5f);
        stepSeconds(SideDirectionTracker::kTickSeconds);
    }
    EXPECT_FLOAT_EQ(facing(), 1);
    EXPECT_EQ(tracker->currentFacing, FaceDirection::Right);
    moveBy(-2);
    stepSeconds(SideDirectionTracker::kTickSeconds);
    EXPECT_FLOAT_EQ(facing(), -1);
    EXPECT_EQ(tracker->currentFacing, FaceDirection::Left);
    // The walker still stands 5.5 units left of its start, so the facing follows the direction of
    // the move and not the side it is on.
    moveBy(1.5f);
    stepSeconds(SideDirectionTracker::kTickSeconds);
    EXPECT_FLOAT_EQ(facing(), 1);
}

}  // namespace
}  // namespace game
