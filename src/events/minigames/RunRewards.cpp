/*
 * Looks up the current run on each call and falls back to null, zero or another position when a
 * link is missing, so callers need no run of their own. Rewards go to the flight presenter when
 * there is one and otherwise straight to the player.
 */
#include "src/events/minigames/RunRewards.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/resources/TextTable.h"
#include "src/board/map/StageMap.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/CanvasLocal.h"

namespace game {

Player* RunRewards::player() {
    GcQuorl* run = partner<GcQuorl>("RunRewards");
    return run ? run->player() : nullptr;
}

int RunRewards::reachedRound() {
    GcQuorl* run = partner<GcQuorl>("RunRewards");
    StageMap* map = run ? run->stageMap() : nullptr;
    // Zero still pays in formulas that multiply by the round plus one.
    return map ? map->reachedRound() : 0;
}

int RunRewards::coins() {
    Player* p = player();
    return p ? p->coin() : 0;
}

int RunRewards::gems() {
    Player* p = player();
    return p ? p->currencyDiamondInt() : 0;
}

void RunRewards::fly(TypeReward type, int amount, engine::Vector3 from, std::function<void()> callback) {
    if (MetaShowVfxReward* vfx = MetaShowVfxReward::instance()) {
        vfx->showReward(type, amount, from, {}, std::move(callback));
        // Leaving here keeps the direct credit below from paying a second time.
        return;
    }
    if (Player* p = player()) {
        if (type == TypeReward::Coin) p->updateCoin(amount, true);
        if (type == TypeReward::Diamond) p->updateGem(static_cast<float>(amount), true);
    }
    // Without a presenter the callback runs before fly returns, so the caller's state must be
    // ready by then.
    if (callback) callback();
}

engine::Vector3 RunRewards::globalCentre() {
    engine::Transform* t = CanvasGlobal::instanceTransform();
    return t ? t->position() : engine::Vector3{};
}

engine::Vector3 RunRewards::localCentre() {
    engine::Transform* t = CanvasLocal::instanceTransform();
    // Falls from the local canvas to the global one, and from there to the zero vector.
    return t ? t->position() : globalCentre();
}

void RunRewards::toast(std::string_view key, float seconds) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(engine::Texts::get(key), seconds);
}

}  // namespace game
