#pragma once
// Scales its object by UiWidthScaler::WidthScaleAll once, at its first activation; relative to the scale set
// in the scene when isRelative.
#include "engine/core/Behaviour.h"

namespace game {

class WidthScaleBinder : public engine::Behaviour {
public:
    bool isRelative = false;

    void onEnable() override;

private:
    bool applied_ = false;
};

}  // namespace game
