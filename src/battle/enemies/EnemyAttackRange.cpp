/*
 * Tracks the heroes inside a trigger area. Enter and exit contacts add and remove entries in
 * listTarget_, and the search reads that list to choose one hero.
 */
#include "src/battle/enemies/EnemyAttackRange.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "src/battle/heroes/HeroBattleToon.h"
#include "src/battle/projectiles/ProjectilePooler.h"

namespace game {

HeroBattleToon* EnemyAttackRange::heroOf(engine::Collider2D* collider) {
    if (!collider || collider->gameObject()->tag() != ProjectilePooler::heroSideName()) return nullptr;
    return collider->gameObject()->getComponentInParent<HeroBattleToon>();
}

void EnemyAttackRange::onTriggerEnter2D(engine::Collider2D* other) {
    HeroBattleToon* hero = heroOf(other);
    if (!hero) return;
    // A hero already listed is not added again, so a single erase on exit clears it.
    for (const auto& h : listTarget_)
        if (h.get() == hero) return;
    listTarget_.emplace_back(hero);
}

void EnemyAttackRange::onTriggerExit2D(engine::Collider2D* other) {
    HeroBattleToon* hero = heroOf(other);
    if (!hero) return;
    std::erase_if(listTarget_, [hero](const engine::Ref<HeroBattleToon>& h) { return h.get() == hero; });
}

HeroBattleToon* EnemyAttackRange::findHeroTargetNearestInRange() const {
    HeroBattleToon* best = nullptr;
    for (const auto& h : listTarget_) {
        // A Ref whose hero has been destroyed reads null and is passed over.
        HeroBattleToon* hero = h.get();
        // The >= lets a later entry win a tie: with heroes at x = 2, 5 and 5, the third is
        // returned.
        if (hero && (!best || hero->transform()->position().x >= best->transform()->position().x)) best = hero;
    }
    return best;
}

}  // namespace game
