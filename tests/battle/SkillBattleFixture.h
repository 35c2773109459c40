#pragma once
// A run's battle held still for skill checks: the party and the enemy placed, then every routine of the
// controller and of the units stopped, so that nothing walks, attacks or spawns unless a check casts it.
#include <vector>

#include "src/battle/GcBattle.h"
#include "src/battle/enemies/Enemy.h"
#include "src/battle/heroes/HeroBattleToon.h"
#include "src/battle/projectiles/ProjectilePooler.h"
#include "src/board/player/RHero.h"
#include "src/board/run/IngameResourceHolder.h"
#include "src/data/design/PersistenceAsset.h"
#include "tests/board/BoardFixture.h"

namespace battletest {

inline bool shielded(const game::Character* unit) { return unit->isEffectActivating(game::EffectType::Shield); }
inline bool buffed(const game::Character* unit) { return unit->isEffectActivating(game::EffectType::AtkBuff); }

class SkillBattle : public game::testing::BoardFixture {
protected:
    // The skill animation's skill event comes 0.4 s in, the impact 0.6 s, the end 0.8 s.
    static constexpr double kToSkillEvent = 0.42;
    static constexpr double kToImpact = 0.62;
    static constexpr double kToEnd = 0.82;

    game::GcBattle* start(int enemyId, std::vector<int> heroes, bool quiet = true) {
        startAndSettle(true, std::move(heroes));
        game::GcBattle::fight(enemyId, {}, false, game::GcBattle::BATTLE_DURATION, game::BattleType::None);
        for (int i = 0; i < 240 && !(game::GcBattle::instance() && game::GcBattle::instance()->isPlay()); ++i) step();
        battle = game::GcBattle::instance();
        // The run's shared arc, as the run scene sets it.
        game::IngameResourceHolder::instance()->bulletJumpingCurve =
            engine::AnimationCurve({{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, 0}});
        if (battle && quiet) {
            battle->stopAllRoutines();
            for (game::RHero* hero : battle->listHero()) hero->heroBattleToon()->stopAllRoutines();
            for (const auto& enemy : battle->listEnemy()) enemy->stopAllRoutines();
        }
        return battle;
    }
    template <class T = game::HeroBattleToon>
    T* hero(std::size_t i) const {
        return dynamic_cast<T*>(player->listHero.at(i)->heroBattleToon());
    }
    template <class T = game::Enemy>
    T* enemy() const {
        return dynamic_cast<T*>(battle->mainEnemy());
    }
    // Sets skill value k of a hero's or enemy's skill 0 in the design data.
    // Kills every enemy of the battle.
    void clearEnemies() {
        game::HeroBattleToon* by = hero(0);
        const std::vector<engine::Ref<game::Enemy>> enemies = battle->listEnemy();
        for (const auto& e : enemies)
            if (e && e->isAlive) e->takeDamage(by, by->getDamageData(1e12f, false, e.get()), game::EffectType::None);
    }
    static void heroSkillValue(int id, std::size_t k, float v) {
        for (game::HeroAsset& h : game::PersistenceAsset::instance().listHero)
            if (h.id == id) h.listSkill.at(0).valueFormation.listValue.at(k).value = v;
    }
    // Objects out of the pool of one template, by its four key parts.
    static int live(const std::string& kind, const std::string& side, int id, int skillId) {
        const std::string key = kind + side + std::to_string(id) + std::to_string(skillId);
        int n = 0;
        for (engine::Transform* pool : game::ProjectilePooler::instance()->transform()->children())
            if (pool->gameObject()->name() == key)
                for (engine::Transform* copy : pool->children())
                    if (copy->gameObject()->activeSelf()) ++n;
        return n;
    }
    template <class T>
    static std::vector<T*> liveOf() {
        std::vector<T*> found;
        for (engine::Transform* pool : game::ProjectilePooler::instance()->transform()->children())
            for (engine::Transform* copy : pool->children())
                if (copy->gameObject()->activeSelf())
                    if (auto* m = copy->gameObject()->getComponent<T>()) found.push_back(m);
        return found;
    }
    // Every object a pool made, in it or out.
    template <class T>
    static std::vector<T*> allOf() {
        std::vector<T*> found;
        for (engine::Transform* pool : game::ProjectilePooler::instance()->transform()->children())
            for (engine::Transform* copy : pool->children())
                if (auto* m = copy->gameObject()->getComponent<T>()) found.push_back(m);
        return found;
    }

    game::GcBattle* battle = nullptr;
};

}  // namespace battletest
