#include "engine/ui/Graphic.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {
namespace {
std::vector<Ref<Graphic>>& fadingGraphics() {
    static std::vector<Ref<Graphic>> list;
    return list;
}
}  // namespace

void Graphic::setTintColor(Color c) {
    tint_ = c;
    fading_ = false;
}

void Graphic::crossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    if (!useRGB && !useAlpha) return;
    Color to = tint_;
    if (useRGB) to = {target.r, target.g, target.b, to.a};
    if (useAlpha) to.a = target.a;
    if (duration <= 0) {
        setTintColor(to);
        return;
    }
    fadeFrom_ = tint_;
    fadeTo_ = to;
    fadeElapsed_ = 0;
    fadeDuration_ = duration;
    fadeUnscaled_ = ignoreTimeScale;
    if (!fading_) fadingGraphics().emplace_back(this);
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
    auto& list = fadingGraphics();
    std::vector<Ref<Graphic>> running;
    running.swap(list);
    for (auto& ref : running) {
        Graphic* g = ref.get();
        if (!g || !g->fading_) continue;
        g->stepFade(dt, unscaledDt);
        if (g->fading_) list.push_back(ref);
    }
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
