/*
 * Holds a graphic's tint and works out the colour it is drawn in. Starting a timed fade records
 * its two end colours and puts the graphic on the list in UiWorld; advanceFades then steps the
 * listed fades and drops those that have ended. Setting the tint directly only clears the fading
 * flag, so the list entry stays until the next advance.
 */
#include "engine/ui/Graphic.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiWorld.h"

namespace engine {

void Graphic::setTintColor(Color c) {
    tint_ = c;
    fading_ = false;
}

void Graphic::crossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    if (!useRGB && !useAlpha) return;
    // Channels not asked for keep their present tint: an alpha fade to 0 from (1, 0.5, 0.5, 1)
    // ends at (1, 0.5, 0.5, 0).
    Color to = tint_;
    if (useRGB) to = {target.r, target.g, target.b, to.a};
    if (useAlpha) to.a = target.a;
    // Also keeps fadeDuration_ above 0, since stepFade divides by it.
    if (duration <= 0) {
        setTintColor(to);
        return;
    }
    fadeFrom_ = tint_;
    fadeTo_ = to;
    fadeElapsed_ = 0;
    fadeDuration_ = duration;
    fadeUnscaled_ = ignoreTimeScale;
    // While fading_ is set the graphic is already listed, so a new fade just replaces the end
    // colours and restarts the clock.
    if (!fading_) {
        // A fade stopped by setTintColor may still be listed: list each graphic once.
        auto& fades = UiWorld::get().fadingGraphics();
        if (!fades.contains([this](const Ref<Graphic>& r) { return r == this; })) fades.add(this);
    }
    fading_ = true;
}

void Graphic::crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    crossFadeColor(tint_.withAlpha(alpha), duration, ignoreTimeScale, true, false);
}

void Graphic::stepFade(float dt, float unscaledDt) {
    fadeElapsed_ += fadeUnscaled_ ? unscaledDt : dt;
    float t = mathf::clamp01(fadeElapsed_ / fadeDuration_);
    tint_ = Color::lerpUnclamped(fadeFrom_, fadeTo_, t);
    if (t >= 1) fading_ = false;
}

void Graphic::advanceFades(float dt, float unscaledDt) {
    UiWorld* ui = UiWorld::find();
    if (!ui) return;
    auto& fades = ui->fadingGraphics();
    fades.forEach([&](Ref<Graphic>& ref) {
        if (Graphic* g = ref.get(); g && g->fading_) g->stepFade(dt, unscaledDt);
    });
    // Entries go only after the walk, so the list does not shrink while it is being stepped.
    fades.removeIf([](const Ref<Graphic>& ref) { return !ref || !ref->fading_; });
}

float Graphic::effectiveAlpha() const { return color_.a * tint_.a * CanvasGroup::effectOn(gameObject()).alpha; }

Color Graphic::drawColor(float groupAlpha) const {
    Color c = color_ * tint_;
    c.a *= groupAlpha;
    return c;
}

Canvas* Graphic::canvas() const { return Canvas::findCanvas(gameObject()); }

void Graphic::populate(const UiDrawContext& ctx) const {
    DrawCommand c = ctx.command(DrawCommand::Kind::Quad, ctx.rect);
    c.color = drawColor(ctx.groupAlpha);
    c.label = name();
    ctx.list.add(std::move(c));
}

}  // namespace engine
