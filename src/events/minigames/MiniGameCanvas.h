#pragma once
// The in-run queue's steps of the mini-game windows (each window opens itself with its own show), and the
// card window a mini-game's reward opens.
#include <functional>
#include <memory>
#include <vector>

#include "src/core/utils/WeightedRandomizer.h"
#include "src/data/design/UnitEnums.h"

namespace game {

class Popup;
class PopupClaimCardReward;
class RHero;

class MiniGameCanvas {
public:
    MiniGameCanvas() = delete;

    static PopupClaimCardReward* showPopupClaimCardReward(std::vector<std::shared_ptr<RHero>> listHero,
                                                          std::function<void()> action);

    // On the in-run queue, without pausing; opened at once when there is no queue.
    static void queue(std::function<Popup*()> popupRunner);
    static void queueTreasure1(std::function<void()> onComplete, int multiplier, bool isCanvasGlobal);
    static void queueTreasure2(std::function<void()> onComplete, int multiplier, bool isCanvasGlobal);
    // count hero offers of the run's player, drawn when the step's turn comes, to claim in the card window.
    static void queueClaimHeroCard(int count, const WeightedRandomizer<Grade>* rates, std::function<void()> onComplete);
};

}  // namespace game
