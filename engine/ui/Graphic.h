#pragma once
// Something a canvas draws and the pointer can hit. Its drawn colour is colour x tint, with alpha also
// multiplied by the canvas groups above. The tint is what state transitions fade (crossFadeColor), apart
// from the colour the game sets.
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Canvas;
struct UiDrawContext;

class Graphic : public UiBehaviour {
public:
    Color color() const { return color_; }
    virtual void setColor(Color c) { color_ = c; }
    // Sets only the colour's alpha.
    void setAlpha(float a) { setColor(color_.withAlpha(a)); }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool v) { raycastTarget_ = v; }

    Color tintColor() const { return tint_; }
    void setTintColor(Color c);
    // Fades the tint to target over duration seconds (0: at once); alpha changes only with useAlpha.
    void crossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    bool isFading() const { return fading_; }

    // colour.a x tint.a x the alpha of the canvas groups above.
    float effectiveAlpha() const;
    // colour x tint, with alpha times the given group alpha.
    Color drawColor(float groupAlpha) const;
    // The nearest canvas above.
    Canvas* canvas() const;

    virtual void setNativeSize() {}
    // A finer hit test than the rectangle, in local units; the rectangle test has already passed.
    virtual bool raycastLocal(Vector2 /*localPoint*/) const { return true; }
    // Appends this graphic's draw commands.
    virtual void populate(const UiDrawContext& ctx) const;

    // Moves every running tint fade of the running engine on by a frame.
    static void advanceFades(float deltaTime, float unscaledDeltaTime);

protected:
    Graphic() : UiBehaviour(kGraphic) {}

private:
    void stepFade(float deltaTime, float unscaledDeltaTime);

    Color color_ = Color::white();
    bool raycastTarget_ = true;
    Color tint_ = Color::white();
    bool fading_ = false;
    Color fadeFrom_, fadeTo_;
    float fadeElapsed_ = 0, fadeDuration_ = 0;
    bool fadeUnscaled_ = true;
};

}  // namespace engine
