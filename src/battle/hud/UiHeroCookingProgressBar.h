#pragma once
// A hero's cooking progress, drawn in the world.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "src/ui/widgets/ProgressBarNonCanvasSliced.h"

namespace game {

class UiHeroCookingProgressBar : public engine::Behaviour {
public:
    // Set by the scene.
    engine::Ref<ProgressBarNonCanvasSliced> progressBar;

    void setCookingPercent(float percent) {
        if (ProgressBarNonCanvasSliced* bar = progressBar.get()) bar->setValue(percent);
    }
};

}  // namespace game
