/*
 * Pulls a card from the pool, gives it the hero's id and hands the caller's action on to its
 * effect. When no card comes back the action runs at once, so a caller waiting on it still goes
 * on.
 */
#include "src/board/map/MetaVfxHeroCard.h"

#include "engine/core/GameObject.h"
#include "src/board/player/HeroStatus.h"
#include "src/board/player/RHero.h"
#include "src/ui/popups/CanvasLocal.h"

namespace game {

VfxHeroCard* MetaVfxHeroCard::pullHeroCard() {
    ObjectPooler* pool = pooler.get();
    if (!pool) return nullptr;
    CanvasLocal* canvas = CanvasLocal::instance();
    // With no canvas instance, the pool's own position stands in.
    const engine::Vector3 at = canvas ? canvas->transform()->position() : pool->transform()->position();
    return pool->pullCastedObjectNSetPosition<VfxHeroCard>(at, true);
}

void MetaVfxHeroCard::showHeroCard(const HeroStatus* heroStatus, std::function<void()> action) {
    heroCard_ = pullHeroCard();
    VfxHeroCard* card = heroCard_.get();
    if (!card) {
        if (action) action();
        return;
    }
    if (heroStatus) card->setData(heroStatus->hero().id());
    const engine::Vector3 at = card->transform()->position();
    card->showVfx(at, at, std::move(action));
}

}  // namespace game
