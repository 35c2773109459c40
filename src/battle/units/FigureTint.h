#pragma once
// Shows a unit figure's hit tint on the picture drawn for it: the figure's own colours mark a hit in two
// ways (a red tint for enemies, a grey fill for heroes); the picture flashes red for either.
#include "engine/core/Behaviour.h"
#include "engine/render/SpriteRenderer.h"
#include "src/battle/units/CharacterSpineModel.h"

namespace game {

class FigureTint : public engine::Behaviour {
public:
    // Set by the template builder.
    CharacterSpineModel* model = nullptr;
    engine::SpriteRenderer* picture = nullptr;

    void lateUpdate() override;
};

}  // namespace game
