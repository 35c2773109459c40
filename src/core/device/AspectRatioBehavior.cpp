#include "src/core/device/AspectRatioBehavior.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace game {

void AspectRatioBehavior::onEnable() { refresh(); }
void AspectRatioBehavior::update() { refresh(); }

void AspectRatioBehavior::refresh() {
    checkChanges();
    if (dirty_) SetByRatio();
}

void AspectRatioBehavior::checkChanges() {
    dirty_ = false;
    if (updateSprites != updateSpritesOld) {
        updateSpritesOld = updateSprites;
        dirty_ = true;
        return;
    }
    if (ratiosOld.size() < ratios.size()) ratiosOld.resize(ratios.size());
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        const bool same = ratios[i] ? ratios[i]->IsEqual(ratiosOld[i].get()) : !ratiosOld[i];
        if (!same) {
            dirty_ = true;
            ratiosOld[i] = ratios[i] ? std::make_shared<RatioToImage>(*ratios[i]) : nullptr;
        }
    }
    if (dirty_) return;
    const int w = engine::Screen::width(), h = engine::Screen::height();
    if (w == lastScreenWidth_ && h == lastScreenHeight_) return;
    lastScreenWidth_ = w;
    lastScreenHeight_ = h;
    dirty_ = true;
    currRatio = static_cast<float>(w) / static_cast<float>(h);
}

void AspectRatioBehavior::SetByRatio() {
    if (ratios.empty()) return;
    std::vector<Entry> sorted = ratios;
    // Missing entries first, then by ratio; a strict order, so the sort is well defined.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
        if (!a || !b) return !a && b;
        return a->ratio < b->ratio;
    });
    std::shared_ptr<engine::Sprite> sprite;
    float scale = 1;
    engine::Vector3 position{};
    const std::size_t n = sorted.size();
    Entry chosen;
    if (n == 1) {
        chosen = sorted[0];
    } else {
        Entry lo, hi;
        auto below = [&](const Entry& e) { return !e || currRatio <= e->ratio; };
        auto above = [&](const Entry& e) { return !e || currRatio >= e->ratio; };
        if (below(sorted[0])) {
            lower_ = lo = sorted[0];
            upper_ = hi = sorted[1];
        } else if (above(sorted[n - 1])) {
            lower_ = lo = sorted[n - 2];
            upper_ = hi = sorted[n - 1];
        } else {
            // The scan goes on past the match, so the pair kept afterwards is the last one of the list.
            for (std::size_t i = 0; i + 1 < n; ++i) {
                lower_ = sorted[i];
                upper_ = sorted[i + 1];
                if (lower_ && upper_ && lower_->ratio <= currRatio && currRatio < upper_->ratio) {
                    lo = lower_;
                    hi = upper_;
                }
            }
        }
        chosen = result_ = interpolateRatio(currRatio, lo, hi);
    }
    if (chosen) {
        sprite = chosen->sprite;
        scale = chosen->lScale;
        position = chosen->lPosition;
    }
    if (updateSprites) applySprite(sprite);
    transform()->setLocalPosition(position);
    transform()->setLocalScale({scale, scale, scale});
    dirty_ = false;
}

AspectRatioBehavior::Entry AspectRatioBehavior::interpolateRatio(float ratio, const Entry& a, const Entry& b) {
    if (!a) return b;
    if (!b) return a;
    if (a->ratio == b->ratio) return a;
    const Entry& lo = a->ratio < b->ratio ? a : b;
    const Entry& hi = a->ratio < b->ratio ? b : a;
    const float t = (ratio - lo->ratio) / (hi->ratio - lo->ratio);
    return std::make_shared<RatioToImage>(ratio, lo->lScale + t * (hi->lScale - lo->lScale),
                                          lo->lPosition + (hi->lPosition - lo->lPosition) * t,
                                          t >= 0.5f ? hi->sprite : lo->sprite);
}

void AspectRatioBehavior::applySprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!lookedUp_) {
        lookedUp_ = true;
        image_ = getComponent<engine::Image>();
        spriteRenderer_ = getComponent<engine::SpriteRenderer>();
    }
    if (engine::Image* image = image_.get()) {
        image->setSprite(sprite);
        image->setNativeSize();
    } else if (engine::SpriteRenderer* renderer = spriteRenderer_.get()) {
        renderer->setSprite(sprite);
    }
}

}  // namespace game
