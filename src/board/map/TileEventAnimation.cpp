/*
 * Drives a skeleton on track 0, so a new one-shot or loop replaces whatever is playing there. Each
 * play method first checks the skeleton and its own animation.
 */
#include "src/board/map/TileEventAnimation.h"

#include "engine/core/GameObject.h"

namespace game {

void TileEventAnimation::start() {
    if (gameObject()->activeInHierarchy() && skeleton) playAnimIdle();
}

void TileEventAnimation::playAnimIdle() {
    engine::SkeletonAnimation* figure = skeleton.get();
    if (!figure || !idle) return;
    if (engine::TrackEntry* e = figure->state().setAnimation(0, idle->animationName, true)) e->setTimeScale(idleSpeed());
}

void TileEventAnimation::playAnimPlay() {
    engine::SkeletonAnimation* figure = skeleton.get();
    if (!figure || !play) return;
    if (engine::TrackEntry* e = figure->state().setAnimation(0, play->animationName, false)) e->setTimeScale(idleSpeed());
    if (!idle) return;
    // Queued behind the one-shot rather than set, since setAnimation would cut it off.
    if (engine::TrackEntry* e = figure->state().addAnimation(0, idle->animationName, true, 0)) e->setTimeScale(idleSpeed());
}

void TileEventAnimation::playAnimClose() {
    engine::SkeletonAnimation* figure = skeleton.get();
    if (!figure || !close) return;
    if (engine::TrackEntry* e = figure->state().setAnimation(0, close->animationName, false)) e->setTimeScale(idleSpeed());
}

// The value is kept even without a skeleton. It applies to the whole figure, on top of the speed
// each track entry gets from idleSpeed.
void TileEventAnimation::setTimeScale(float timeScale_) {
    timeScale = timeScale_;
    if (engine::SkeletonAnimation* figure = skeleton.get()) figure->timeScale = timeScale;
}

}  // namespace game
