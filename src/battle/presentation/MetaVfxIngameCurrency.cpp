/*
 * Credits coins or diamonds, pops up the amount and, after a short delay, flies icons to the
 * matching counter. The update methods credit the player and then call the show method of their
 * currency; both show methods share one path that branches on the kind. The action is moved along
 * that path from call to call and ends up with the counter's effect, or is run directly when there
 * is no counter.
 */
#include "src/battle/presentation/MetaVfxIngameCurrency.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "engine/ui/Text.h"
#include "src/battle/hud/UiInGameDiamond.h"
#include "src/battle/hud/UiIngameCoin.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/components/ComponentExtensions.h"
#include "src/core/registries/Partner.h"
#include "src/data/format/NumberFormat.h"

namespace game {
namespace {

Player* runPlayer() {
    GcQuorl* run = partner<GcQuorl>("MetaVfxIngameCurrency");
    // Null when no run is found; the update methods then still show the win but credit nothing.
    return run ? run->player() : nullptr;
}

}  // namespace

void MetaVfxIngameCurrency::updateCoinUi(engine::Vector3 pos, int amount, std::function<void()> action, const std::string& prefix) {
    // Credited ahead of the effects, so the total does not depend on the icons ever landing.
    if (Player* player = runPlayer()) player->updateCoin(static_cast<float>(amount), false);
    showFxCoin(pos, amount, std::move(action), prefix);
}

void MetaVfxIngameCurrency::updateDiamondUi(engine::Vector3 pos, int amount, std::function<void()> action, const std::string& prefix) {
    if (Player* player = runPlayer()) player->updateGem(static_cast<float>(amount), false);
    showFxDiamond(pos, amount, std::move(action), prefix);
}

void MetaVfxIngameCurrency::showFxCoin(engine::Vector3 pos, int amount, std::function<void()> action, const std::string& prefix) {
    showFx(Kind::Coin, pos, amount, std::move(action), prefix);
}

void MetaVfxIngameCurrency::showFxDiamond(engine::Vector3 pos, int amount, std::function<void()> action, const std::string& prefix) {
    showFx(Kind::Diamond, pos, amount, std::move(action), prefix);
}

void MetaVfxIngameCurrency::showFx(Kind kind, engine::Vector3 pos, int amount, std::function<void()> action,
                                   const std::string& prefix) {
    // Without a pool only the pop-up is left out: the icons still fly and the action is still
    // passed on.
    if (ObjectPooler* pooler = (kind == Kind::Coin ? poolerFxCoin : poolerFxDiamond).get()) {
        engine::GameObject* popup = pooler->pullObjectNSetPosition(pos, true);
        if (engine::Text* text = popup->getComponentInChildren<engine::Text>())
            text->setText(display::NumberFormat::formatNumber(amount, prefix, engine::Texts::get("number.defaultAffix")));
    }
    // A win at (1, 3, 0) sends its icons off from (1, 5, 0).
    const engine::Vector3 from = pos + kFlyOffset;
    // The lambda holds its own values and fly is static, so the delayed call does not touch this
    // object. It is mutable so that the action can be moved out, which makes it good for one run
    // only.
    auto later = [kind, from, action = std::move(action)]() mutable { fly(kind, from, std::move(action)); };
    // On the run's own host, so the icons still fly when the wheel that won them has closed.
    if (GcQuorl* run = partner<GcQuorl>("MetaVfxIngameCurrency")) run->wait(kFlyDelay, std::move(later));
    else ComponentExtensions::invokeDelayed(this, kFlyDelay, std::move(later));
}

void MetaVfxIngameCurrency::fly(Kind kind, engine::Vector3 from, std::function<void()> action) {
    if (kind == Kind::Coin) {
        if (UiIngameCoin* counter = UiIngameCoin::instance()) {
            counter->showEffectGetCoinVisually(from, nullptr, std::move(action));
            return;
        }
    } else if (UiInGameDiamond* counter = UiInGameDiamond::instance()) {
        counter->showEffectGetDiamondVisually(from, nullptr, std::move(action));
        return;
    }
    // With no counter of this kind the action still runs, so whatever the caller chained to the
    // landing goes on.
    if (action) action();
}

}  // namespace game
