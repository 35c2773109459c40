#pragma once
// Scale queries that compare the screen with the 1080 x 1920 design, and a component that scales one
// interface element once, at its first activation, then disables itself.
#include "engine/core/Behaviour.h"

namespace game {

class UiWidthScaler : public engine::Behaviour {
public:
    static float WidthScale();
    static float HeightScale();
    // Below 1 on screens narrower than the design; 1 otherwise.
    static float WidthScaleAll();
    static float CanvasSizeDeltaX();
    static float CanvasSizeDeltaY();

    bool keepActualSizeX = true;
    bool keepActualSizeY = true;

    void onEnable() override;

private:
    bool applied_ = false;
};

}  // namespace game
