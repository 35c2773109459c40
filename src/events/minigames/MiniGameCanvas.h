#pragma once
// The openers of the mini-game windows: each opens a fresh window through the popup factory and hands it
// its data. queue… puts the opening on the in-run popup queue (without pausing) instead.
#include <functional>
#include <memory>
#include <vector>

#include "src/core/utils/WeightedRandomizer.h"
#include "src/data/design/UnitEnums.h"

namespace game {

class Popup;
class PopupTreasure1;
class PopupTreasure2;
class PopupDig;
class PopupStatueOfFortune;
class PopupRps;
class PopupRescue;
class PopupTowerClimbing;
class PopupRacingDice;
class PopupBlackMarketRacingDice;
class PopupClaimCardReward;
class RHero;

class MiniGameCanvas {
public:
    MiniGameCanvas() = delete;

    static PopupTreasure1* showPopupTreasure1(std::function<void()> onComplete, int multiplier, bool isCanvasGlobal);
    static PopupTreasure2* showPopupTreasure2(std::function<void()> onComplete, int multiplier, bool isCanvasGlobal);
    static PopupDig* showPopupDig();
    static PopupStatueOfFortune* showPopupStatueFortune(std::function<void()> action);
    static PopupRps* showPopupRps(std::function<void()> onComplete);
    static PopupRescue* showPopupRescue(std::function<void()> callback);
    static PopupTowerClimbing* showPopupTowerClimbing();
    static PopupClaimCardReward* showPopupClaimCardReward(std::vector<std::shared_ptr<RHero>> listHero,
                                                          std::function<void()> action);
    static PopupRacingDice* showPopupRacingDice(std::function<void()> callback);
    static PopupBlackMarketRacingDice* showPopupBlackMarketRacingDice(std::function<void()> onComplete, int spawnAmount);

    // On the in-run queue, without pausing; opened at once when there is no queue.
    static void queue(std::function<Popup*()> popupRunner);
    static void queueTreasure1(std::function<void()> onComplete, int multiplier, bool isCanvasGlobal);
    static void queueTreasure2(std::function<void()> onComplete, int multiplier, bool isCanvasGlobal);
    // count hero offers of the run's player, drawn when the step's turn comes, to claim in the card window.
    static void queueClaimHeroCard(int count, const WeightedRandomizer<Grade>* rates, std::function<void()> onComplete);
};

}  // namespace game
