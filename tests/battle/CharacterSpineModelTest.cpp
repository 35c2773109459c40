/*
 * Checks the figure that plays a unit's animations, along with the small components that
 * auto-play, rescale or relay triggers. SetUp puts a skeleton and the model on one object, wires
 * them by hand and fills in the animation entries. Tests then call the model's play methods, let
 * engine time pass with step or stepSeconds, and read the result from track 0 of the skeleton or
 * from its scale, colour and speed. The last two tests build their own objects and leave the model
 * alone.
 */
#include <gtest/gtest.h>

#include "SandboxUnit.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/testing/EngineFixture.h"
#include "src/battle/units/Collision2DCallback.h"
#include "src/battle/units/ColliderTrigger2DListener.h"
#include "src/battle/units/SpineAutoPlayer.h"
#include "src/battle/units/SpineTimeScaler.h"
#include "src/board/run/GameHelper.h"

namespace {

using game::CharacterSpineModel;
using game::FaceDirection;

class CharacterSpineModelTest : public engine::testing::EngineFixture {
protected:
    CharacterSpineModel* model = nullptr;
    engine::SkeletonAnimation* skel = nullptr;

    // The flip transform is the model's own transform, so the facing test can read the flip from
    // the model's local scale. Each entry pairs an animation name with a speed. The win entry
    // names an animation that the sandbox skeleton does not have, which is what the
    // missing-animation case relies on.
    void SetUp() override {
        auto* go = engine::GameObject::create("Figure");
        skel = go->addComponent<engine::SkeletonAnimation>();
        skel->setSkeletonData(battletest::sandboxSkeleton());
        model = go->addComponent<CharacterSpineModel>();
        model->skeletonAnimation = skel;
        model->flipXTransform = go->transform();
        model->animIdle = {"idle", 1};
        model->animAttack = {"attack", 2};
        model->animStun = {"tornado", 1};
        model->animDie = {"die", 1};
        model->listAnimSkill = {{"skill", 1}};
        model->animWin = {"missing", 1};
    }
    // Looks only at track 0, so something must already be playing there when it is called.
    const std::string& playing() { return skel->state().getCurrent(0)->animationName(); }
};

TEST_F(CharacterSpineModelTest, NonLoopingWithIdleAfterReturnsToIdle) {
    model->playAnimAttack({});
    EXPECT_EQ(playing(), "attack");
    EXPECT_EQ(skel->state().getCurrent(0)->timeScale(), 2);  // the entry's own speed
    // At speed 2 the animation is over after 0.25 s, so 0.3 s passes its end with a little to
    // spare.
    stepSeconds(0.3);  // 0.5 s at speed 2
    EXPECT_EQ(playing(), "idle");
}

// With a callback the model hands control to the caller: the finished attack stays on the track,
// and idle is not started on its own.
TEST_F(CharacterSpineModelTest, GivenCompletionReplacesIdleAfter) {
    int done = 0;
    model->playAnimAttack([&] { ++done; });
    stepSeconds(0.3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(playing(), "attack");
}

TEST_F(CharacterSpineModelTest, LoopingCompletionRunsEveryLoop) {
    int loops = 0;
    model->playAnimStun([&] { ++loops; });
    // Loops complete at 0.5, 1.0 and 1.5 s. Stopping at 1.6 s stays well short of the fourth at
    // 2.0 s.
    stepSeconds(1.6);  // the 0.5 s animation loops three times
    EXPECT_EQ(loops, 3);
}

TEST_F(CharacterSpineModelTest, DieStaysAndMissingAnimationCompletesAtOnce) {
    int done = 0;
    model->playAnimDie([&] { ++done; });
    stepSeconds(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(playing(), "die");
    model->playAnimWin();  // not in the data: logged, nothing else
    EXPECT_EQ(playing(), "die");
    bool completed = false;
    model->animAttack = {"nope", 1};
    // No time passes between this call and the check, so the callback has to run inside the call
    // itself. A caller that waits for completion therefore still proceeds when the animation does
    // not exist.
    model->playAnimAttack([&] { completed = true; });
    EXPECT_TRUE(completed);
}

TEST_F(CharacterSpineModelTest, SkillStateEndsWhenAnotherAnimationStarts) {
    // The index picks from listAnimSkill, which holds one entry here. The skill state follows what
    // is playing, so starting idle is enough to end it without a separate call.
    model->playAnimSkill(0, {});
    EXPECT_TRUE(model->isAnimatingSkill());
    model->playAnimIdle();
    EXPECT_FALSE(model->isAnimatingSkill());
}

TEST_F(CharacterSpineModelTest, FacingTable) {
    struct Case {
        FaceDirection art;
        bool faceLeft;
        float scaleX;
    };
    // The scale is 1 when the wanted side matches the side the art was drawn for and -1 when it
    // must be mirrored: art facing right and told to face left gives -1.
    const Case cases[] = {{FaceDirection::Left, true, 1}, {FaceDirection::Left, false, -1},
                          {FaceDirection::Right, true, -1}, {FaceDirection::Right, false, 1}};
    for (const Case& c : cases) {
        model->initFaceDirection = c.art;
        if (c.faceLeft) {
            model->faceLeft();
        } else {
            model->faceRight();
        }
        EXPECT_EQ(model->transform()->localScale().x, c.scaleX);
        EXPECT_EQ(model->currentFaceDirection(), c.faceLeft ? FaceDirection::Left : FaceDirection::Right);
    }
    model->resetSpawningState();
    EXPECT_EQ(model->transform()->localScale().x, 1);
    EXPECT_EQ(model->currentFaceDirection(), FaceDirection::Right);
    EXPECT_EQ(playing(), "idle");
}

// The plain and hero tints are separate pairs. Switching one off restores the default of that same
// pair, so each setter must be undone by its own counterpart.
TEST_F(CharacterSpineModelTest, TintPairs) {
    model->setHitting(true);
    EXPECT_EQ(skel->color, CharacterSpineModel::colorHit);
    model->setHitting(false);
    EXPECT_EQ(skel->color, CharacterSpineModel::colorDefault);
    model->setHittingHero(true);
    EXPECT_EQ(skel->color, CharacterSpineModel::colorHitHero);
    model->setHittingHero(false);
    EXPECT_EQ(skel->color, CharacterSpineModel::colorDefaultHero);
}

TEST_F(CharacterSpineModelTest, PauseHoldsTheFigureAndKeepsItsSpeed) {
    model->setTimeScale(1.5f);
    model->setPaused(true);
    // Pausing zeroes only the skeleton's speed. The model goes on reporting 1.5, and that kept
    // value is what resuming writes back.
    EXPECT_EQ(skel->timeScale, 0);
    EXPECT_EQ(model->timeScale(), 1.5f);
    model->setPaused(false);
    EXPECT_EQ(skel->timeScale, 1.5f);
}

TEST_F(CharacterSpineModelTest, AutoPlayerAndTimeScaler) {
    auto* go = engine::GameObject::create("Decor");
    // The object stays inactive while its components are added and configured, so that activation
    // is the moment the auto player starts its animation.
    go->setActive(false);
    auto* fig = go->addComponent<engine::SkeletonAnimation>();
    fig->setSkeletonData(battletest::sandboxSkeleton());
    auto* player = go->addComponent<game::SpineAutoPlayer>();
    // Finds the skeleton on the same object, so the field needs no assignment by hand.
    player->reset();
    EXPECT_EQ(player->skeleton, fig);
    player->anim = {"skill", 0.5f};
    auto* scaler = go->addComponent<game::SpineTimeScaler>();
    scaler->skeleton = fig;
    scaler->baseTimeScale = 2;
    game::GameHelper::setTimeScale(1.5f);
    go->setActive(true);
    EXPECT_EQ(fig->state().getCurrent(0)->animationName(), "skill");
    EXPECT_FALSE(fig->state().getCurrent(0)->loop());
    EXPECT_EQ(fig->state().getCurrent(0)->timeScale(), 0.5f);
    // Two speeds are in play: 0.5 belongs to the track entry, while the skeleton's own scale is
    // still 1 because the scaler has not had a frame. After one step it is the base 2 times the
    // game speed 1.5, which gives 3.
    EXPECT_EQ(fig->timeScale, 1);
    step();
    EXPECT_EQ(fig->timeScale, 3);
    // The game speed is static and outlives the test, so it goes back to 1.
    game::GameHelper::setTimeScale(1);
}

TEST_F(CharacterSpineModelTest, TriggerRelays) {
    auto* range = engine::GameObject::create("Range");
    auto* area = range->addComponent<engine::CircleCollider2D>();
    area->setIsTrigger(true);
    auto* listener = range->addComponent<game::ColliderTrigger2DListener>();
    auto* relay = range->addComponent<game::Collision2DCallback>();
    int enters = 0, exits = 0;
    engine::Transform* seen = nullptr;
    listener->setCallback([&](engine::Collider2D*) { ++enters; }, [&](engine::Collider2D*) { ++exits; });
    relay->setCallback([&](engine::Transform* t) { seen = t; }, {});
    auto* other = engine::GameObject::create("Other");
    other->addComponent<engine::CircleCollider2D>();
    // Both circles sit at the default position and overlap, so one physics step reports the enter
    // to the listener and the relay alike.
    step();
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(seen, other->transform());
    other->transform()->setPosition({10, 0, 0});
    step();
    EXPECT_EQ(exits, 1);  // the relay without an exit callback drops its report
}

}  // namespace
