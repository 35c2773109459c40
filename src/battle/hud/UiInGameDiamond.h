/*
 * Supplies the shared counter base with the player's diamond amount and passes its event on to the
 * base's refresh. The flying icons also come from the base, so this class holds no state of its
 * own.
 */
#pragma once
// The run's diamond counter, the coin counter's twin without a tap action.
#include "src/battle/hud/UiIngameCounter.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"

namespace game {

class UiInGameDiamond : public UiIngameCounter<UiInGameDiamond>, public IEventListener<UpdateUiInGameDiamond> {
public:
    int currentValue(const Player& player) const override { return player.currencyDiamondInt(); }

    void onEnable() override;
    void onDisable() override;
    void OnEvent(UpdateUiInGameDiamond) override { refresh(); }

    void showEffectGetDiamondVisually(engine::Vector3 startPos, const TransitionOption* transitionOption,
                                      std::function<void()> onComplete) {
        // The callback is moved on, not run here; flyIcons takes charge of it.
        flyIcons(startPos, transitionOption, std::move(onComplete));
    }
};

}  // namespace game
