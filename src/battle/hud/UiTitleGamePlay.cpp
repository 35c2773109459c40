/*
 * Writes the round title, then moves it and its frame by elapsed time through slide in, hold and
 * slide out. setTitleRound stores the starting places and the callback, advance moves both parts
 * on each frame, and finish parks them and runs the stored callbacks. The same finish serves the
 * normal end, a disabled banner and a request that cannot be shown.
 */
#include "src/battle/hud/UiTitleGamePlay.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "src/board/run/GcQuorl.h"
#include "src/board/run/IStageProgress.h"
#include "src/core/registries/Partner.h"
#include "src/core/utils/CommonUtils.h"

namespace game {

// A banner hidden mid-showing ends it, so no caller waits for ever.
void UiTitleGamePlay::onDisable() {
    if (showing_) finish();
}

void UiTitleGamePlay::setTitleRound(std::function<void()> onComplete) {
    GcQuorl* run = partner<GcQuorl>("UiTitleGamePlay");
    const IStageProgress* map = stageProgressOf(run);
    // Rounds count from 0, so reached round 4 reads as 5; without a board it reads 1.
    const int round = (map ? map->reachedRound() : 0) + 1;
    if (engine::Text* text = title.get())
        text->setText(CommonUtils::FormatString(engine::Texts::get("run.title.format"),
                                                {engine::Texts::get("run.title.round"), round}));
    if (onComplete) onComplete_.push_back(std::move(onComplete));
    // The slide in starts from wherever the parts stand now: the parked place after a finished
    // showing, or the current spot when a showing is restarted.
    if (engine::Text* text = title.get()) titleFrom_ = text->transform()->localPosition();
    if (engine::Image* image = frame.get()) frameFrom_ = image->transform()->localPosition();
    elapsed_ = 0;
    showing_ = true;
    // Nothing would advance an inactive banner, so it finishes at once and the callback still
    // runs.
    if (!isActiveAndEnabled()) finish();
}

void UiTitleGamePlay::advance(float dt) {
    if (!showing_) return;
    elapsed_ += dt;
    const float in = std::clamp(elapsed_ / kSlideSeconds, 0.0f, 1.0f);
    // Stays 0 until 1.25 s have passed. At 1.375 s it is 0.5, which puts the title at -750, the
    // frame at 750 and both at half alpha.
    const float out = std::clamp((elapsed_ - kSlideSeconds - kHoldSeconds) / kSlideSeconds, 0.0f, 1.0f);
    if (out <= 0) {
        if (engine::Text* text = title.get()) {
            text->transform()->setLocalPosition(titleFrom_ * (1 - in));
            text->setAlpha(in);
        }
        if (engine::Image* image = frame.get()) {
            image->transform()->setLocalPosition(frameFrom_ * (1 - in));
            image->setAlpha(in);
        }
    } else {
        place(-kOffset * out, kOffset * out, 1 - out);
    }
    if (elapsed_ >= kSlideSeconds * 2 + kHoldSeconds) finish();
}

void UiTitleGamePlay::place(float titleX, float frameX, float alpha) {
    if (engine::Text* text = title.get()) {
        text->transform()->setLocalPosition({titleX, 0, 0});
        text->setAlpha(alpha);
    }
    if (engine::Image* image = frame.get()) {
        image->transform()->setLocalPosition({frameX, 0, 0});
        image->setAlpha(alpha);
    }
}

void UiTitleGamePlay::finish() {
    showing_ = false;
    // Parks both parts unseen on the sides they enter from, ready for the next showing.
    place(kOffset, -kOffset, 0);
    std::vector<std::function<void()>> callbacks;
    // Emptied before the calls, because a callback may ask for another showing and so add to the
    // list. That new callback then belongs to the new showing.
    callbacks.swap(onComplete_);
    for (auto& callback : callbacks) callback();
}

}  // namespace game
