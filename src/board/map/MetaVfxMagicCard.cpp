/*
 * Pulls a card from the pool, sets its id and passes the caller's action to its effect; if the
 * pull yields nothing, the action runs immediately instead.
 */
#include "src/board/map/MetaVfxMagicCard.h"

#include "engine/core/GameObject.h"
#include "src/ui/popups/CanvasLocal.h"

namespace game {

VfxMagicCard* MetaVfxMagicCard::pullMagicCard() {
    ObjectPooler* pool = pooler.get();
    if (!pool) return nullptr;
    CanvasLocal* canvas = CanvasLocal::instance();
    // The canvas position is preferred, and the pool's own is the fallback when there is no canvas
    // instance.
    const engine::Vector3 at = canvas ? canvas->transform()->position() : pool->transform()->position();
    return pool->pullCastedObjectNSetPosition<VfxMagicCard>(at, true);
}

void MetaVfxMagicCard::showMagicCard(int cartStart, std::function<void()> action) {
    magicCard_ = pullMagicCard();
    VfxMagicCard* card = magicCard_.get();
    if (!card) {
        if (action) action();
        return;
    }
    card->setData(cartStart);
    const engine::Vector3 at = card->transform()->position();
    card->showVfx(at, at, std::move(action));
}

}  // namespace game
