/*
 * Builds one card for a hero and forwards two taps: the pick to the stored action, the card to the
 * hero's information window.
 */
#include "src/events/shops/ILvHeroSummon.h"

#include "engine/core/GameObject.h"
#include "src/battle/hud/ILvHeroCard.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/events/popups/PopupHeroInfoInGame.h"

namespace game {

void ILvHeroSummon::setData(std::shared_ptr<RHero> hero, std::function<void()> callback_) {
    callback = std::move(callback_);
    hero_ = std::move(hero);
    engine::Transform* holder = heroCardContainer ? heroCardContainer.get() : transform();
    if (ILvHeroCard* card = ResourcePaths::getHeroCardTemplate().instantiate(holder)) {
        card->transform()->setLocalPosition({0, 0, 0});
        // The card gets a raw pointer, so hero_ is filled first and keeps the shared ownership
        // that backs it.
        card->setData(hero_.get(), true);
        heroCard = engine::Ref<ILvHeroCard>(card);
    }
}

void ILvHeroSummon::onClickSummon() {
    if (callback) callback();
}

void ILvHeroSummon::onClickHeroCard() {
    if (hero_) PopupHeroInfoInGame::show(hero_);
}

}  // namespace game
