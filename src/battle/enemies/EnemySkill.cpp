/*
 * Gives the enemy skills their shared steps as static functions that keep no state. Skills pick a
 * hero and take their aiming points from the unit's markers; the dash strike makes a skill object
 * and lets that object's hit end the enemy's movement.
 */
#include "src/battle/enemies/EnemySkill.h"

#include "engine/platform/Debug.h"
#include "engine/tween/Tweens.h"
#include "src/battle/GcBattle.h"
#include "src/battle/enemies/Enemy.h"
#include "src/battle/enemies/SkillE101.h"
#include "src/battle/enemies/SkillE103.h"
#include "src/battle/heroes/HeroBattleToon.h"
#include "src/board/player/RHero.h"
#include "src/core/utils/ListUtils.h"

namespace game {

HeroBattleToon* EnemySkill::randomHero() {
    GcBattle* battle = GcBattle::instance();
    if (!battle) return nullptr;
    RHero* hero = ListUtils::sampleOne(battle->listHero());
    // The draw may give no hero, and a hero may have no unit, so callers have to test for null.
    return hero ? hero->heroBattleToon() : nullptr;
}

engine::Vector3 EnemySkill::centre(const Character* unit) {
    if (!unit) return {};
    return unit->centerPoint ? unit->centerPoint->position() : unit->transform()->position();
}

engine::Vector3 EnemySkill::spawn(const Character* unit) {
    if (!unit) return {};
    // The fallback runs from spawnPoint to centerPoint to the transform's own position.
    return unit->spawnPoint ? unit->spawnPoint->position() : centre(unit);
}

void EnemySkill::moveTo(Character* unit, engine::Vector3 point, float seconds) {
    engine::Tweens::doMove(unit->transform(), point, seconds).setLink(unit->gameObject());
}

void EnemySkill::dashStrike(Enemy* enemy, float lifeTime) {
    CharacterProjectileModel* made = enemy->getExplosion(0, lifeTime, enemy->getSkillTargetPosition());
    if (!made) {
        engine::Debug::log("dash strike: no skill object");
        return;
    }
    // The object or the enemy may be destroyed during the dash, so the check below holds both by
    // Ref.
    engine::Ref<CharacterProjectileModel> object(made);
    engine::Ref<Enemy> self(enemy);
    // The dash is the push-back run at a negative speed, which turns it forward.
    enemy->repelled([object, self] {
        if (!self) return true;
        // An object that is gone or of another type casts to null, and the animation test below
        // then decides.
        if (auto* strike = dynamic_cast<SkillE101*>(object.get()); strike && strike->isDmg) return true;
        if (auto* strike = dynamic_cast<SkillE103*>(object.get()); strike && strike->isDmg) return true;
        const CharacterSpineModel* model = self->spineAnimation;
        return !model || model->listAnimSkill.empty() || model->currentSpineAnimation() != &model->listAnimSkill[0];
    }, kDashSpeed, {});
}

}  // namespace game
