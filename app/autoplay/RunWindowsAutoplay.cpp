/*
 * Looks for the run's windows every few frames and acts on those that are open. update() finds
 * each by its template name and hands it to playWheel(), claimVictory() or takeResult(), while the
 * round intro and toasts are only reported. Nothing here blocks: a step that needs time returns,
 * and a later look carries on from the kept flags. The Ref members tell which window object those
 * flags belong to.
 */
#include "app/autoplay/RunWindowsAutoplay.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "src/core/utils/EnumNames.h"
#include "engine/ui/Text.h"
#include "src/events/popups/PopupIngameToast.h"
#include "src/events/popups/PopupLoadRound.h"
#include "src/events/results/PopupBattleVictory.h"
#include "src/events/results/PopupResult.h"
#include "src/events/wheels/PopupPowerWheel.h"

namespace app {
namespace {

template <class T>
T* openPopup(std::string_view name) {
    engine::GameObject* go = engine::GameObject::find(name);
    T* popup = go && go->activeInHierarchy() ? go->getComponent<T>() : nullptr;
    // A popup on its way out counts as gone, so no button is pressed on it while it closes.
    return popup && !popup->isClosing() ? popup : nullptr;
}

}  // namespace

void RunWindowsAutoplay::update() {
    // A look by name walks every object: a few looks a second are plenty for windows that stay up for seconds.
    if (++frames_ % kLookEveryFrames != 0) return;
    if (auto* wheel = openPopup<game::PopupPowerWheel>(game::PopupPowerWheel::kTemplateName)) playWheel(*wheel);
    // The intro stays up over many looks, so the last one reported is remembered and its line is
    // said once.
    if (auto* intro = openPopup<game::PopupLoadRound>(game::PopupLoadRound::kTemplateName); intro && intro_.get() != intro) {
        intro_ = engine::Ref<game::PopupLoadRound>(intro);
        say("round intro: the next round loads when it closes");
    }
    auto* toast = openPopup<game::PopupIngameToast>(game::PopupIngameToast::kTemplateName);
    // Said only at the first look that finds a toast; a look that finds none arms it again. Toasts
    // that follow each other between two looks count as one.
    if (toast && !toastSeen_ && toast->textContent) say("toast: " + toast->textContent->text());
    toastSeen_ = toast != nullptr;
    if (auto* victory = openPopup<game::PopupBattleVictory>(game::PopupBattleVictory::kTemplateName)) claimVictory(*victory);
    if (auto* result = openPopup<game::PopupResult>(game::PopupResult::kTemplateName)) takeResult(*result);
}

void RunWindowsAutoplay::playWheel(game::PopupPowerWheel& wheel) {
    if (wheel_.get() != &wheel) {
        wheel_ = engine::Ref<game::PopupPowerWheel>(&wheel);
        wheelSpun_ = false;
    }
    if (!wheelSpun_) {
        // Marked before the spin is asked for, so later looks skip this branch and wait for the
        // winnings below.
        wheelSpun_ = true;
        say("power wheel: " + std::to_string(wheel.energy()) + " energy, spin");
        wheel.onClickButtonSpin();
        return;
    }
    if (!wheel.isRewardShown()) return;
    say("power wheel: " + std::to_string(wheel.landedCount()) + " tiles landed, gold " + std::to_string(wheel.goldSum()) +
        ", gems " + std::to_string(wheel.gemSum()) + ", heroes " + std::to_string(wheel.rewardHeroes().size()) + ", cards " +
        std::to_string(wheel.rewardCards().size()) + "; continue");
    wheel.onClickTouchToContinue();
}

void RunWindowsAutoplay::claimVictory(game::PopupBattleVictory& victory) {
    if (victory_.get() == &victory) return;
    victory_ = engine::Ref<game::PopupBattleVictory>(&victory);
    say("victory: " + std::to_string(victory.coinAmount()) + " coins, " + std::to_string(victory.diamondAmount()) +
        " diamonds, claim");
    victory.onClick();
    // The window is reused for the next battle: the next opening is a new one to claim.
    victory_ = {};
}

void RunWindowsAutoplay::takeResult(game::PopupResult& result) {
    // The first look at a result only notes it and resets the timer, the second asks for the
    // double, and the later ones wait to leave.
    if (result_.get() != &result) {
        result_ = engine::Ref<game::PopupResult>(&result);
        resultSeconds_ = 0;
        doubleAsked_ = false;
        return;
    }
    // Only one frame in kLookEveryFrames gets here, so its delta stands for all six. At 0.02 s a
    // frame each look adds 0.12 s, and 1.5 s is passed at the 13th addition. With uneven frames
    // this is an estimate.
    resultSeconds_ += engine::Time::deltaTime() * kLookEveryFrames;
    if (!doubleAsked_) {
        doubleAsked_ = true;
        std::string rewards;
        for (const auto& item : result.listReward())
            rewards += (rewards.empty() ? "" : ", ") + std::string(game::enumName(item.rewardType)) + " " + std::to_string(item.amount);
        say(std::string("result window: ") + (result.isWin() ? "win" : "defeat") + ", power " + std::to_string(result.totalPower()) +
            ", rewards " + (rewards.empty() ? "none" : rewards) + "; asking for the ad double");
        result.onClickButtonDoubleReward();
        return;
    }
    // The time runs from the first look, not from the request for the double. isDoubled() is read
    // only after it, which leaves the double a moment to arrive.
    if (resultSeconds_ < kResultLookSeconds) return;
    say(std::string("result window: ") + (result.isDoubled() ? "rewards doubled" : "rewards not doubled") + ", back to the lobby");
    result.onClickButtonLobby();
}

}  // namespace app
