/*
 * Routes a reward to one of three displays: an effect set by the scene, the run's currency
 * counter, or a plain timed wait. Coins and diamonds try their own effect first, then credit the
 * player here and try the counter, while other kinds go straight to the card effects. A branch
 * that starts a flight takes the callback and returns, so one call hands it on only once.
 */
#include "src/battle/presentation/MetaShowVfxReward.h"

#include "src/battle/hud/UiInGameDiamond.h"
#include "src/battle/hud/UiIngameCoin.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/components/ComponentExtensions.h"
#include "src/core/events/EventManager.h"
#include "src/core/registries/Partner.h"

namespace game {

VfxReward* MetaShowVfxReward::cardEffect(TypeReward typeReward) const {
    switch (typeReward) {
    case TypeReward::Coin:
    case TypeReward::Diamond:
        // Null sends a currency that found neither effect nor counter on to the timed wait in
        // showReward.
        return nullptr;
    case TypeReward::HeroCard:
        return heroCard.get();
    case TypeReward::MagicCard:
        return magicCard.get();
    default:
        return bonusCard.get();
    }
}

void MetaShowVfxReward::showReward(TypeReward typeReward, int id, engine::Vector3 fromPos, engine::Vector3 toPos,
                                   std::function<void()> callback) {
    GcQuorl* run = partner<GcQuorl>("MetaShowVfxReward");
    // Without a run the reward is still shown, but nothing is credited here.
    Player* player = run ? run->player() : nullptr;
    // Both currencies are credited as the flight starts, so a flight cut short (no counter, the scene left)
    // loses nothing, and each flight credits exactly once.
    if (typeReward == TypeReward::Coin) {
        if (VfxReward* effect = vfxCoin.get()) {
            effect->gameObject()->setActive(true);
            effect->setData(id);
            effect->showVfx(fromPos, toPos, std::move(callback));
            return;
        }
        // Reached only without a coin effect. That effect credits the coins itself, so crediting
        // ahead of the branch above would pay them twice.
        if (player) player->updateCoin(static_cast<float>(id), false);
        if (UiIngameCoin* counter = UiIngameCoin::instance()) {
            counter->showEffectGetCoinVisually(fromPos, nullptr, std::move(callback));
            return;
        }
    }
    if (typeReward == TypeReward::Diamond) {
        if (VfxReward* effect = vfxDiamond.get()) {
            effect->gameObject()->setActive(true);
            effect->setData(id);
            effect->showVfx(fromPos, toPos, std::move(callback));
            return;
        }
        if (player) player->updateGem(static_cast<float>(id), false);
        // Those who follow the diamond total hear of it when the icons land, as before.
        callback = [callback = std::move(callback)] {
            // The wrapper is never empty, so the event is sent even when the caller passed no
            // callback, and also after the timed wait when there is no counter.
            EventManager::TriggerEvent(UpdateUiInGameDiamond{});
            if (callback) callback();
        };
        if (UiInGameDiamond* counter = UiInGameDiamond::instance()) {
            counter->showEffectGetDiamondVisually(fromPos, nullptr, std::move(callback));
            return;
        }
    }
    if (VfxReward* effect = cardEffect(typeReward)) {
        effect->setData(id);
        effect->showVfx(fromPos, toPos, std::move(callback));
        return;
    }
    // Keeps a caller that waits on the callback from hanging when nothing can fly.
    ComponentExtensions::invokeDelayed(this, kFlightSeconds, [callback = std::move(callback)] {
        if (callback) callback();
    });
}

}  // namespace game
