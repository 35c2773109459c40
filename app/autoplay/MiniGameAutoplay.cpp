/*
 * Plays whichever board mini-game window is open and prints the outcome. Every frame update offers
 * each play method its turn; a method returns at once unless shown finds its window up and not
 * closing. They share one memory of the current window, made of current_, seenAt_ and step_, which
 * firstSight resets when a different window comes along. Some games are played whole on first
 * sight, while the rescue, tower and race go on over many frames using step_ and the clock. Chests
 * are only reported and keep their own memory.
 */
#include "app/autoplay/MiniGameAutoplay.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/utils/EnumNames.h"
#include "src/events/claims/PopupClaimCardReward.h"
#include "src/events/minigames/PopupBlackMarketRacingDice.h"
#include "src/events/minigames/PopupDig.h"
#include "src/events/minigames/PopupRacingDice.h"
#include "src/events/minigames/PopupRescue.h"
#include "src/events/minigames/PopupRps.h"
#include "src/events/minigames/PopupStatueOfFortune.h"
#include "src/events/minigames/PopupTowerClimbing.h"
#include "src/events/minigames/PopupTreasure1.h"
#include "src/events/minigames/PopupTreasure2.h"
#include "src/events/minigames/RunRewards.h"

namespace app {

namespace {
// Null unless the object is found, active and carries a T. A closing window counts as gone, so one
// that has just been closed is not played again while it goes away.
template <class T>
T* shown() {
    engine::GameObject* go = engine::GameObject::find(T::kTemplateName);
    T* popup = go && go->activeInHierarchy() ? go->getComponent<T>() : nullptr;
    return popup && !popup->isClosing() ? popup : nullptr;
}
std::string purse() {
    return "coins " + std::to_string(game::RunRewards::coins()) + ", gems " + std::to_string(game::RunRewards::gems());
}
}  // namespace

// Remembers one window only, so coming back to an earlier one after another was seen counts as
// first sight again, with step_ at 0 and a fresh clock.
bool MiniGameAutoplay::firstSight(engine::Object* window) {
    if (current_.get() == window) return false;
    current_ = window;
    seenAt_ = engine::Time::unscaledTimeAsDouble();
    step_ = 0;
    return true;
}

// Measured from seenAt_, which firstSight sets and playRescue moves on to the moment of the cut.
// Unscaled time keeps it independent of the game's speed.
bool MiniGameAutoplay::waited(float seconds) const { return engine::Time::unscaledTimeAsDouble() - seenAt_ >= seconds; }

void MiniGameAutoplay::update() {
    // Without an output nothing is played at all, not merely left unprinted.
    if (!output) return;
    // The window on top is played first: a race's shop and stake game before the race.
    playClaim();
    playMarket();
    playRps();
    playDig();
    playStatue();
    playRescue();
    playTower();
    playRace();
    reportChests();
}

void MiniGameAutoplay::playDig() {
    game::PopupDig* dig = shown<game::PopupDig>();
    if (!dig || !firstSight(dig)) return;
    dig->onClick();
    output("dig: " + dig->description());
}

void MiniGameAutoplay::playStatue() {
    game::PopupStatueOfFortune* statue = shown<game::PopupStatueOfFortune>();
    if (!statue || !firstSight(statue)) return;
    // Read before the claim, so the line names the gift as it was offered. The list must hold at
    // least one entry.
    const game::TileEvent kind = statue->listIlvItemStateOfFortune[0]->tileEvent();
    statue->onClickClaim(0);
    output("statue of fortune: took " + std::string(game::enumName(kind)) + "; " + purse());
}

void MiniGameAutoplay::playRps() {
    game::PopupRps* rps = shown<game::PopupRps>();
    if (!rps) return;
    if (firstSight(rps)) {
        // With 50 coins or more bet 0 is pressed, with 49 or fewer bet 2.
        const int index = game::RunRewards::coins() >= 50 ? 0 : 2;
        rps->onClickButtonBet(index);
        // The frame count stands in for a random hand: frame 100 gives 100 % 3 = 1.
        rps->onClickButtonRps(static_cast<int>(engine::Time::frameCount() % 3));
        // Nothing is reported if the bet or the hand was not accepted.
        if (rps->isPlayed()) {
            // Indexed by resultOf, so the order must stay 0 tie, 1 win, 2 loss.
            static constexpr const char* kResults[] = {"tie", "win", "loss"};
            const int result = game::PopupRps::resultOf(rps->playerChoice, rps->opponentChoice);
            output("rock-paper-scissors: " + std::string(game::enumName(rps->playerChoice)) + " against " +
                   std::string(game::enumName(rps->opponentChoice)) + " for " + std::to_string(rps->stake) +
                   (rps->isCoinStake ? " coins: " : " gems: ") + kResults[result] + ", " +
                   std::to_string(game::PopupRps::payoutOf(result, rps->stake)));
        }
    }
}

void MiniGameAutoplay::playRescue() {
    game::PopupRescue* rescue = shown<game::PopupRescue>();
    if (!rescue) return;
    // Called only for its reset of step_ and the clock; the work below must go on in later frames
    // too.
    firstSight(rescue);
    // The cut comes once, after the still period and in a frame where the axe is inside its
    // window.
    if (!rescue->isCut && rescue->elapsed > game::PopupRescue::kStillSeconds && rescue->isAxeInWindow()) {
        rescue->onClickButtonCut();
        output(std::string("rescue: the cut ") + (rescue->isRescued ? "breaks the chain" : "misses"));
        step_ = 1;
        // Restarts the clock so that the five seconds below run from the cut and not from the
        // window's opening.
        seenAt_ = engine::Time::unscaledTimeAsDouble();
    }
    if (step_ == 1 && waited(5)) {
        // Id 0 stands for nobody freed, so an empty list and a hero with id 0 read the same.
        const int hero = rescue->listRescuedHero.empty() ? 0 : rescue->listRescuedHero[0]->id();
        output(hero ? "rescue: hero " + std::to_string(hero) + " joins the party" : "rescue: nobody is freed");
        // Past 1, so the result is reported and the window closed only once.
        step_ = 2;
        rescue->Close();
    }
}

void MiniGameAutoplay::playTower() {
    game::PopupTowerClimbing* tower = shown<game::PopupTowerClimbing>();
    if (!tower) return;
    // Spends all points on climbers up front; the loop ends only if each summon lowers the points.
    if (firstSight(tower))
        while (tower->points >= game::PopupTowerClimbing::SUMMON_PRICE) tower->onClickButtonSummon();
    // Spaces the throws half a second apart: step_ 0 waits for 0.5 s, step_ 1 for 1.0 s, step_ 2
    // for 1.5 s, all from first sight. A turn without a throw uses up its step as well.
    if (!waited(0.5f * static_cast<float>(step_ + 1))) return;
    ++step_;
    // The lowest climber, thrown by the surest trampoline of its stage that sends it up (a sacrifice would
    // feed the tower for ever).
    game::CharacterClimbing* low = nullptr;
    // Climbers in the air or already at placeCount are left out; between equals the first in the
    // list stays.
    for (const auto& c : tower->listClimber)
        if (c && !c->isJumping && c->currentStage < tower->placeCount() && (!low || c->currentStage < low->currentStage))
            low = c.get();
    if (!low) {
        // With nobody left to throw, the tower is closed only when no climber is still in the air,
        // since one that lands may need another throw.
        if (std::none_of(tower->listClimber.begin(), tower->listClimber.end(), [](const auto& c) { return c && c->isJumping; })) {
            output("tower: " + std::to_string(tower->arrivedCount) + " climbers reached the camp");
            tower->Close();
        }
        return;
    }
    int best = -1;
    for (int i = 0; i < static_cast<int>(tower->listTrampoline.size()); ++i) {
        const auto& t = tower->listTrampoline[static_cast<std::size_t>(i)];
        // The strict comparison keeps the first of equals: rates 0.6, 0.8, 0.8 choose the second
        // trampoline.
        if (t->stage == low->currentStage && t->actionData.type != game::TrampolineType::Sacrifice && (best < 0 || t->rateSuccess > tower->listTrampoline[static_cast<std::size_t>(best)]->rateSuccess))
            best = i;
    }
    if (best < 0) return;
    tower->onClickTrampoline(best);
    tower->onClickButtonJump();
}

void MiniGameAutoplay::playRace() {
    game::PopupRacingDice* race = shown<game::PopupRacingDice>();
    if (!race) return;
    if (firstSight(race)) output("dice race: " + std::to_string(race->rollsLeft) + " rolls; " + purse());
    // A finished race goes on even while busy, otherwise its end could go unreported.
    if (race->isBusy && !race->isFinished) return;
    if (race->isFinished || race->rollsLeft < 1) {
        // step_ makes the closing line and the Close happen once.
        if (step_ == 0) {
            output(std::string("dice race: ") + (race->isFinished ? "reached the end" : "out of rolls") + " at tile " +
                   std::to_string(race->heroTileIndex) + "; " + purse());
            step_ = 1;
            race->Close();
        }
        return;
    }
    race->onClickButtonRollDice();
    // Busy right after the press shows that the roll was taken; otherwise nothing is printed and
    // the next frame presses again.
    if (race->isBusy) output("dice race: rolled " + std::to_string(race->lastRoll));
}

void MiniGameAutoplay::playMarket() {
    game::PopupBlackMarketRacingDice* market = shown<game::PopupBlackMarketRacingDice>();
    if (!market || !firstSight(market)) return;
    // Every row is tried without checking its price here; isSoldOut afterwards tells whether the
    // purchase went through.
    for (const auto& row : market->rows) {
        if (!row) continue;
        row->onClickBuy();
        output("black market: " + std::string(game::enumName(row->packageItem.rewardType)) + " for " +
               std::to_string(row->shownPrice()) + (row->isCoinPrice ? " coins" : " gems") +
               (row->isSoldOut() ? ": bought" : ": not bought"));
    }
    market->Close();
}

void MiniGameAutoplay::playClaim() {
    game::PopupClaimCardReward* claim = shown<game::PopupClaimCardReward>();
    if (!claim || !firstSight(claim)) return;
    std::string heroes;
    for (const auto& hero : claim->heroes()) heroes += " " + std::to_string(hero->id());
    output("card reward: heroes" + (heroes.empty() ? std::string(" none") : heroes));
    claim->onClickClaim();
}

void MiniGameAutoplay::reportChests() {
    engine::Object* chest = shown<game::PopupTreasure1>();
    if (!chest) chest = shown<game::PopupTreasure2>();
    // Compared with lastChest_ and not through firstSight, so a chest does not reset the step and
    // clock of the game being played.
    if (!chest || lastChest_.get() == chest) return;
    lastChest_ = chest;
    output(std::string("chest: a ") + (dynamic_cast<game::PopupTreasure2*>(chest) ? "special" : "normal") +
           " chest opens; " + purse());
}

}  // namespace app
