#pragma once
// The battle controller as the board calls it. Until the battle scene comes, a board battle is fought out
// here on the run's game clock: once per second of game time the living roster strikes the enemy side with
// its total attack, and the enemy side strikes the first living hero with its own. The battle is lost when
// no hero stands or the time limit passes. Its end decides the run as a board battle does.
#include <functional>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "src/battle/BattleType.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class GcBattle : public SingletonBehaviour<GcBattle> {
public:
    static constexpr float kStrikeSeconds = 1.0f;

    // Enemy id 0: no main enemy, one of the reached round's minions fights. callback runs when the battle
    // is over and the run goes on.
    void initBattleMap(int enemyId, std::function<void()> callback, bool isBattleEvent, float timeBattle,
                       BattleType battleType);
    // Through the scene's controller; without one the battle cannot be fought and the run is lost.
    static void fight(int enemyId, std::function<void()> callback, bool isBattleEvent, float timeBattle,
                      BattleType battleType);

    // Hit points and attack of the enemy side of a battle against enemyId in the reached round.
    struct Side {
        float hp = 0;
        float atk = 0;
    };
    static Side enemySide(int enemyId);
    bool isFighting() const { return fighting_; }

private:
    struct Fight {
        int enemyId = 0;
        std::function<void()> callback;
        bool isBattleEvent = false;
        float timeBattle = 0;
        BattleType battleType = BattleType::None;
    };
    static engine::Routine fightTask(GcBattle* self, std::shared_ptr<Fight> fight);
    static void finish(const Fight& fight, bool won);

    bool fighting_ = false;
};

}  // namespace game
