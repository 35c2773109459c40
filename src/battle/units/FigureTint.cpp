/*
 * Maps the model's current tint to one of two picture colours; does nothing until both pointers
 * are set.
 */
#include "src/battle/units/FigureTint.h"

namespace game {

void FigureTint::lateUpdate() {
    if (!model || !picture) return;
    const engine::Color t = model->tint();
    const bool hit = t == CharacterSpineModel::colorHit || t == CharacterSpineModel::colorHitHero;
    picture->setColor(hit ? CharacterSpineModel::colorHit : CharacterSpineModel::colorDefault);
}

}  // namespace game
