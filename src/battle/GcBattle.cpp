#include "src/battle/GcBattle.h"

#include <algorithm>

#include "engine/platform/Debug.h"
#include "src/board/map/StageMap.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/utils/ListUtils.h"
#include "src/data/design/BoardAssets.h"
#include "src/data/design/PersistenceAsset.h"

namespace game {

namespace {
float stat(const std::map<StatType, BuffValue>& stats, StatType type) {
    auto it = stats.find(type);
    return it == stats.end() ? 0.0f : it->second.finalValue();
}
float heroAtk(const RHero& hero) {
    if (!hero.heroAsset) return 0;
    return stat(hero.heroAsset->mapBaseStat, StatType::Atk) * (1.0f + static_cast<float>(hero.star - 1) * 0.15f);
}
}  // namespace

GcBattle::Side GcBattle::enemySide(int enemyId) {
    const PersistenceAsset& design = PersistenceAsset::instance();
    Side side;
    auto add = [&](int id) {
        if (const EnemyAsset* enemy = design.getEnemy(id)) {
            side.hp += stat(enemy->mapBaseStat, StatType::Hp);
            side.atk += stat(enemy->mapBaseStat, StatType::Atk);
        }
    };
    if (enemyId != 0) {
        add(enemyId);
        return side;
    }
    GcQuorl* run = GcQuorl::instance();
    const RoundAsset* round = run ? run->roundAsset() : nullptr;
    if (!round || round->listMinion.empty()) return side;
    add(ListUtils::sampleOne(round->listMinion));
    return side;
}

void GcBattle::fight(int enemyId, std::function<void()> callback, bool isBattleEvent, float timeBattle,
                     BattleType battleType) {
    if (GcBattle* battle = instance()) {
        battle->initBattleMap(enemyId, std::move(callback), isBattleEvent, timeBattle, battleType);
        return;
    }
    engine::Debug::logError("GcBattle: no battle controller in the scene; the battle is lost");
    finish(Fight{enemyId, std::move(callback), isBattleEvent, timeBattle, battleType}, false);
}

void GcBattle::initBattleMap(int enemyId, std::function<void()> callback, bool isBattleEvent, float timeBattle,
                             BattleType battleType) {
    auto f = std::make_shared<Fight>(Fight{enemyId, std::move(callback), isBattleEvent, timeBattle, battleType});
    fighting_ = true;
    startRoutine(fightTask(this, f));
}

engine::Routine GcBattle::fightTask(GcBattle* self, std::shared_ptr<Fight> fight) {
    Side enemy = enemySide(fight->enemyId);
    float elapsed = 0;
    bool won = false;
    for (;;) {
        GcQuorl* run = GcQuorl::instance();
        Player* player = run ? run->player() : nullptr;
        std::vector<RHero*> alive;
        if (player)
            for (auto& hero : player->listHero)
                if (hero->hp > 0) alive.push_back(hero.get());
        if (alive.empty() || elapsed >= fight->timeBattle) break;
        if (enemy.hp <= 0) {
            won = true;
            break;
        }
        if (!run) break;
        co_await run->wait(kStrikeSeconds);
        elapsed += kStrikeSeconds;
        float atk = 0;
        for (RHero* hero : alive) atk += heroAtk(*hero);
        enemy.hp -= atk;
        if (enemy.hp > 0) alive.front()->updateHp(-enemy.atk);
    }
    self->fighting_ = false;
    finish(*fight, won);
}

void GcBattle::finish(const Fight& fight, bool won) {
    GcQuorl* run = GcQuorl::instance();
    if (run && fight.battleType == BattleType::None && !fight.isBattleEvent) {
        StageMap* map = run->stageMap();
        const bool lastRoundBoss = map && map->isLastRound() && fight.enemyId > 1000;
        if (lastRoundBoss) run->endGame(won ? GameResult::Win : GameResult::Lose);
        else if (!won) run->endGame(GameResult::Lose);
    }
    if (run && run->gameResult() != GameResult::None) return;
    if (fight.callback) fight.callback();
}

}  // namespace game
