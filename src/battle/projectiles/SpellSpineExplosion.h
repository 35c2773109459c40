#pragma once
// A spell blast shown by a skeletal figure: its damage collider is on for three run frames, once, starting
// collisionDelayOffset run-clock seconds after release.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "src/battle/projectiles/ProjectileModel.h"
#include "src/ui/widgets/ScaledSpineAnimation.h"

namespace game {

class Enemy;

class SpellSpineExplosion : public ProjectileModel {
public:
    static constexpr int kColliderFrames = 3;

    // Set by the template builder.
    engine::SkeletonAnimation* spineExplosion = nullptr;
    ScaledSpineAnimation animPlay;
    bool loopAnimation = false;
    engine::GameObject* colliderTrigger = nullptr;
    float collisionDelayOffset = 0;

    virtual void setTimeScale(float timeScale);
    virtual void onHitEnemy(Enemy* enemy);
    virtual void playAnimtion();
    float age() const { return age_; }
    int colliderFrameCount() const { return colliderFrameCount_; }

protected:
    void onFrame() override;
    virtual void updateCollider();
    void onLifetimeEnd() override;
    float getLifetime() const override { return 0; }

private:
    float age_ = 0;
    int colliderFrameCount_ = 0;
    float timeScale_ = 1.0f;
};

}  // namespace game
