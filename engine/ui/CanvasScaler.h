#pragma once
// Fits a root canvas to the screen. With ScaleWithScreenSize (the default) the canvas keeps the
// reference resolution's proportions along the matched side: the scale factor interpolates, in log
// space, between width / reference width (match 0) and height / reference height (match 1).
#include "engine/core/MathTypes.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Canvas;

class CanvasScaler : public UiBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode() const { return scaleMode_; }
    void setUiScaleMode(ScaleMode m) { scaleMode_ = m; apply(); }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vector2 r);
    ScreenMatchMode screenMatchMode() const { return matchMode_; }
    void setScreenMatchMode(ScreenMatchMode m) { matchMode_ = m; apply(); }
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float m);
    // Used by ConstantPixelSize.
    float scaleFactor() const { return constantScale_; }
    void setScaleFactor(float s) { constantScale_ = s > 0 ? s : 1; apply(); }

    // The scale factor for a screen of the given size.
    float scaleFactorFor(float screenWidth, float screenHeight) const;
    // Sets its canvas's scale factor, and so its size and scale, from the current screen.
    void apply();

    // Canvas placement applies it again every frame, so screen changes are followed.
    void onEnable() override { apply(); }

private:
    friend class Canvas;
    // apply for the canvas it scales, known to be a root.
    void applyToRoot(Canvas& canvas);

    // The last answer of the log-space match, by its inputs: the screen rarely changes between frames.
    struct MatchMemo {
        float width = -1, height = -1, referenceWidth = 0, referenceHeight = 0, match = 0, scale = 1;
    };
    mutable MatchMemo memo_;
    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{1080, 1920};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0;
    float constantScale_ = 1;
};

}  // namespace engine
