#pragma once
// The bar pair above a battle unit: health and skill charge.
#include "engine/core/Behaviour.h"
#include "src/ui/widgets/ProgressBarNonCanvasSliced.h"

namespace game {

class ProgressBarContainer : public engine::Behaviour {
public:
    // Set by the template builder.
    ProgressBarNonCanvasSliced* hpBar = nullptr;
    ProgressBarNonCanvasSliced* cdBar = nullptr;
};

}  // namespace game
