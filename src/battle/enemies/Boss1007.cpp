/*
 * Here the later skills move and the first does not: index 0 blasts the hero that
 * findHeroAtMostRight returns, while higher indexes leave a mark, dash to a random hero, blast
 * there on impact and go back home on completion.
 */
#include "src/battle/enemies/Boss1007.h"

#include "engine/tween/Tweens.h"
#include "src/battle/GcBattle.h"
#include "src/battle/enemies/EnemySkill.h"
#include "src/battle/heroes/HeroBattleToon.h"
#include "src/battle/projectiles/CharacterProjectileModel.h"

namespace game {

void Boss1007::useSkill(Callback onComplete) {
    Enemy::useSkill(std::move(onComplete));
    // The first skill stays in place, so it needs neither a home point nor a mark.
    if (currentSkillIndex <= 0) return;
    homePoint = transform()->position();
    if (CharacterProjectileModel* mark = getExplosion(0, kMarkSeconds, EnemySkill::centre(this))) {
        // Set to full size first, so the shrink always runs from 1 to 0, over the same
        // kMarkSeconds that the mark lives.
        mark->transform()->setLocalScale({1, 1, 1});
        engine::Tweens::doScale(mark->transform(), 0.0f, kMarkSeconds).setLink(mark->gameObject());
    }
}

void Boss1007::onTriggerSpineEventSkill() {
    const int k = currentSkillIndex;
    if (k < 1) {
        GcBattle* battle = GcBattle::instance();
        HeroBattleToon* front = battle ? battle->findHeroAtMostRight() : nullptr;
        if (front) getExplosion(k + 1, getSkillLifetime(k), EnemySkill::centre(front));
        return;
    }
    HeroBattleToon* hero = EnemySkill::randomHero();
    if (!hero) return;
    targetPoint = EnemySkill::centre(hero);
    EnemySkill::moveTo(this, targetPoint, kDashSeconds);
}

void Boss1007::onSkillImpactEvent() {
    if (!EnemySkill::randomHero()) return;
    getExplosion(currentSkillIndex + 1, getSkillLifetime(currentSkillIndex), targetPoint);
}

void Boss1007::onCompleteSkill() {
    Enemy::onCompleteSkill();
    if (currentSkillIndex > 0) transform()->setPosition(homePoint);
}

}  // namespace game
