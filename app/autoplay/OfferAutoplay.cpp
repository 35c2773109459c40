/*
 * Answers the run's small shop windows, at most one window a frame. The chain in update fixes
 * their order: evolution, summon, hero pick, coin exchange, block, reward, synergies; a later
 * window waits while an earlier one is up. Nothing is remembered between frames, so a window still
 * open next frame is simply judged afresh. The lines are spoken before the click or Close, while
 * the window still holds the values they name.
 */
#include "app/autoplay/OfferAutoplay.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "src/board/player/RHero.h"
#include "src/data/resources/DiamondResource.h"
#include "src/events/shops/ILvEvolution.h"
#include "src/events/shops/PopupClaim.h"
#include "src/events/shops/PopupEvolution.h"
#include "src/events/shops/PopupGetIngameBlock.h"
#include "src/events/shops/PopupGetIngameCoin.h"
#include "src/events/shops/PopupInformationBuff.h"
#include "src/events/shops/PopupSelectSummonMercenary.h"
#include "src/events/shops/PopupSummonMercenary.h"

namespace app {
namespace {

// The window of that class when it is up and not already closing.
template <class T>
T* shown() {
    // Stricter than being active: a window still animating or already closing gives null, so no
    // button is pressed before it has settled.
    engine::GameObject* go = engine::GameObject::find(std::string(T::kTemplateName));
    if (!go || !go->activeInHierarchy()) return nullptr;
    T* popup = go->getComponent<T>();
    return popup && !popup->isClosing() && !popup->isAnimating() ? popup : nullptr;
}

}  // namespace

void OfferAutoplay::update() {
    if (auto* evolution = shown<game::PopupEvolution>()) {
        // Takes the first option that is visible, payable and has candidates, then leaves, so one
        // evolution at most is bought per frame.
        for (const auto& option : evolution->listILvEvolution)
            if (option && option->gameObject()->activeSelf() && option->buttonPrice->interactable() && !option->candidates.empty()) {
                say("offers: evolve hero " + std::to_string(evolution->evolvingHero->id()) + " for " +
                    std::to_string(option->evolutionPrice) + " diamonds");
                option->onClickButtonEvolution();
                return;
            }
        say("offers: no evolution affordable");
        evolution->Close();
    } else if (auto* summon = shown<game::PopupSummonMercenary>()) {
        // Returns instead of trying the windows below, so the summon is waited for.
        if (!summon->isReady()) return;
        say("offers: summon at grade " + std::to_string(static_cast<int>(summon->mercenaryData.currentGrade)));
        summon->OnClickSummon();
    } else if (auto* pick = shown<game::PopupSelectSummonMercenary>()) {
        say("offers: pick the first mercenary");
        pick->pick(0);
        // An empty hero list leaves nothing to choose, so the window is closed here.
        if (pick->listHero().empty()) pick->Close();
    } else if (auto* coin = shown<game::PopupGetIngameCoin>()) {
        // The window stays open after an exchange; a later frame closes it once the button is off
        // or the diamonds fall short.
        if (coin->buttonWatch->interactable() && game::DiamondResource::value() >= game::PopupGetIngameCoin::kDiamondPrice) {
            say("offers: exchange diamonds for coins");
            coin->onClickButton();
        } else {
            say("offers: no coin exchange");
            coin->Close();
        }
    } else if (auto* block = shown<game::PopupGetIngameBlock>()) {
        if (game::DiamondResource::value() >= game::PopupGetIngameBlock::kDiamondPrice) {
            say("offers: pay the block");
            block->onClickButtonDiamond();
        } else {
            block->Close();
        }
    } else if (auto* claim = shown<game::PopupClaim>()) {
        say("offers: take the reward of " + std::to_string(claim->amount()));
        claim->Close();
    } else if (auto* info = shown<game::PopupInformationBuff>()) {
        say("offers: read the synergies");
        info->Close();
    }
}

}  // namespace app
