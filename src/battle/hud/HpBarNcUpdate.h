#pragma once
// Two world fills over one bar, gold needed and energy needed, each as wide as its share of maxWidth
// (clamped to 0..1); both take the gold fill's height.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class HpBarNcUpdate : public engine::Behaviour {
public:
    // Set by the scene; both fills are drawn sliced, at their own size.
    engine::Ref<engine::SpriteRenderer> barFillGold;
    engine::Ref<engine::SpriteRenderer> barFilEnergy;
    float maxWidth = 1;

    void setValue(float valueGoldRequire, float valueEnergyRequire);
};

}  // namespace game
