/*
 * Each update finds the roulette popup by name and, while it is active, takes at most one step on
 * it: answer the extra-spin offer, wait, bet or close. Between updates it keeps just the popup
 * last seen and a countdown that each click restarts.
 */
#include "app/autoplay/WheelAutoplay.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "src/events/wheels/PopupAskMoreRoulette.h"
#include "src/events/wheels/PopupGoldenRoulette.h"
#include "src/ui/widgets/ButtonText.h"

namespace app {
namespace {

template <class T>
T* openPopup(std::string_view name) {
    engine::GameObject* go = engine::GameObject::find(name);
    return go && go->activeInHierarchy() ? go->getComponent<T>() : nullptr;
}

}  // namespace

void WheelAutoplay::update() {
    if (auto* roulette = openPopup<game::PopupGoldenRoulette>(game::PopupGoldenRoulette::kTemplateName))
        playRoulette(*roulette);
}

void WheelAutoplay::playRoulette(game::PopupGoldenRoulette& roulette) {
    // A different popup object starts afresh, so a wait left from the previous one cannot delay
    // its first bet.
    if (seen_.get() != &roulette) {
        seen_ = engine::Ref<game::PopupGoldenRoulette>(&roulette);
        waitSeconds_ = 0;
        say("roulette: opened");
    }
    if (roulette.isClosing()) return;
    // Checked before the countdown, so an offer is answered even mid-wait; the countdown stands
    // still meanwhile.
    if (auto* ask = openPopup<game::PopupAskMoreRoulette>(game::PopupAskMoreRoulette::kTemplateName)) {
        if (ask->isClosing()) return;
        say("roulette: one more spin offered, asking for the ad");
        ask->onClickSpinAD();
        waitSeconds_ = kAnswerSeconds;
        return;
    }
    if (waitSeconds_ > 0) {
        waitSeconds_ -= engine::Time::deltaTime();
        return;
    }
    if (roulette.countRemain() > 0) {
        // Button i belongs to stake i; the shorter list ends the search.
        for (std::size_t i = 0; i < roulette.listButtonText.size() && i < roulette.listBet().size(); ++i) {
            game::ButtonText* bet = roulette.listButtonText[i].get();
            if (!bet || !bet->interactable()) continue;
            const int stake = roulette.listBet()[i];
            say("roulette: bet " + std::to_string(stake) + ", symbol " + std::to_string(roulette.indexResult()) + ", pays " +
                std::to_string(game::PopupGoldenRoulette::payOut(roulette.indexResult(), stake)));
            roulette.onClick(static_cast<int>(i));
            // Covers the spin, the pay-out delay and 0.3 s more: a 2 s spin waits 2.3 s plus the
            // delay.
            waitSeconds_ = roulette.duration() + game::PopupGoldenRoulette::kPayOutDelay + kAnswerSeconds;
            return;
        }
        say("roulette: no stake affordable, closing");
    } else if (roulette.countAskMore() > 0) {
        return;  // its offer comes after the pay-out
    } else {
        say("roulette: nothing more to spin, closing");
    }
    // Reached with no stake to press, or with neither spins nor offers left.
    roulette.OnClickButtonClose();
}

}  // namespace app
