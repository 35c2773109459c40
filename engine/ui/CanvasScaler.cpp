/*
 * Works out a root canvas's scale factor from the screen size and sets it on the canvas. Setters
 * and enabling go through apply, which checks for a root first; applyToRoot skips that check for a
 * caller that has made it.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::setReferenceResolution(Vector2 r) {
    // A zero or negative side would divide by zero; keep the design size instead.
    referenceResolution_ = {r.x > 0 ? r.x : 1080, r.y > 0 ? r.y : 1920};
    apply();
}

void CanvasScaler::setMatchWidthOrHeight(float m) {
    match_ = mathf::clamp01(m);
    apply();
}

float CanvasScaler::scaleFactorFor(float w, float h) const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantScale_;
    if (w <= 0 || h <= 0) return 1;
    float sx = w / referenceResolution_.x, sy = h / referenceResolution_.y;
    switch (matchMode_) {
        case ScreenMatchMode::Expand: return std::min(sx, sy);
        case ScreenMatchMode::Shrink: return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    const MatchMemo& m = memo_;
    // All inputs are part of the key, so setters need not clear the memo. Its initial width of -1
    // never matches, as w is positive here.
    if (m.width == w && m.height == h && m.referenceWidth == referenceResolution_.x &&
        m.referenceHeight == referenceResolution_.y && m.match == match_)
        return m.scale;
    // For a 2160x1920 screen, a 1080x1920 reference and match 0.5, the logs are 1 and 0, their
    // blend 0.5 and the scale about 1.41.
    float logScale = std::log2(sx) + (std::log2(sy) - std::log2(sx)) * match_;
    float scale = std::exp2(logScale);
    memo_ = {w, h, referenceResolution_.x, referenceResolution_.y, match_, scale};
    return scale;
}

void CanvasScaler::apply() {
    Canvas* canvas = getComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas()) return;
    canvas->setScaleFactor(
        scaleFactorFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
}

void CanvasScaler::applyToRoot(Canvas& canvas) {
    canvas.setRootScaleFactor(
        scaleFactorFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
}

}  // namespace engine
