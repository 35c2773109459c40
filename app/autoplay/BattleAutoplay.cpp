/*
 * Watches the current battle controller once a frame and reports its start, its progress and its
 * result. update() compares the controller with the one it last saw, and two flags make sure the
 * start and the result are told once per battle.
 */
#include "app/autoplay/BattleAutoplay.h"

#include <cstdio>

#include "src/battle/enemies/Enemy.h"
#include "src/board/player/Player.h"
#include "src/board/player/RHero.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/utils/EnumNames.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/heroes/HeroHelper.h"

namespace app {

namespace {
// Adds up the party's health: heroes at 80/100 and 45/60 give "125/160". Without a run or player
// it gives "0/0".
std::string partyHp() {
    game::GcQuorl* run = game::GcQuorl::instance();
    game::Player* player = run ? run->player() : nullptr;
    float hp = 0, maxHp = 0;
    if (player)
        for (const auto& hero : player->listHero) {
            hp += hero->hp;
            maxHp += hero->maxHp;
        }
    char line[64];
    std::snprintf(line, sizeof line, "%.0f/%.0f", hp, maxHp);
    return line;
}
}  // namespace

void BattleAutoplay::update(const Say& say) {
    game::GcBattle* battle = game::GcBattle::instance();
    // A different controller, or none, clears both flags, so the next battle is reported afresh.
    if (battle != battle_.get()) {
        battle_ = battle;
        started_ = ended_ = false;
    }
    if (!battle) return;
    const float now = battle->time();
    if (!started_ && battle->gamePhase() != game::GamePhase::None) {
        started_ = true;
        startTime_ = lastProgress_ = now;
        say("battle: enemy " + std::to_string(battle->enemyId()) + " (" +
            std::string(game::enumName(battle->battleType())) + "), " + std::to_string(battle->listHero().size()) +
            " heroes, party hp " + partyHp());
    }
    // The next line is timed from this one, not from a fixed grid: after one at 5.2 s the next
    // comes at 10.2 s or later.
    if (started_ && !ended_ && !battle->isEnd() && now - lastProgress_ >= kProgressSeconds) {
        lastProgress_ = now;
        float enemyHp = 0;
        for (const auto& e : battle->listEnemy())
            if (const game::Enemy* enemy = e.get()) enemyHp += enemy->hp;
        char line[96];
        std::snprintf(line, sizeof line, "battle: %.0f s, %zu heroes and %zu enemies standing, enemy hp %.0f",
                      now - startTime_, battle->listHero().size(), battle->listEnemy().size(), enemyHp);
        say(line + std::string(", party hp ") + partyHp());
    }
    // Any result but Win reads as "lost". A battle first seen when already over gets its start
    // line and this one in the same update, with a time of 0.0 s.
    if (started_ && !ended_ && battle->isEnd()) {
        ended_ = true;
        char took[32];
        std::snprintf(took, sizeof took, "%.1f", now - startTime_);
        say(std::string("battle result: ") + (battle->battleResult() == game::GameResult::Win ? "won" : "lost") +
            " in " + took + " s, " + std::to_string(battle->listHero().size()) + " heroes standing, party hp " +
            partyHp());
    }
}

}  // namespace app
