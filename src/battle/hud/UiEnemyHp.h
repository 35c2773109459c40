#pragma once
// An enemy's hp bar drawn in the world beside its number.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "src/ui/widgets/ProgressBarNonCanvasSliced.h"

namespace game {

class UiEnemyHp : public engine::Behaviour {
public:
    // Set by the scene.
    engine::Ref<ProgressBarNonCanvasSliced> progressBarHP;
    engine::Ref<engine::TextMesh> textHp;

    void setHpPercent(float percent) {
        if (ProgressBarNonCanvasSliced* bar = progressBarHP.get()) bar->setValue(percent);
    }
};

}  // namespace game
