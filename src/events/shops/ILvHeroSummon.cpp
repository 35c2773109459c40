#include "src/events/shops/ILvHeroSummon.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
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
        card->setData(hero_.get(), true);
        heroCard = engine::Ref<ILvHeroCard>(card);
        // The card's own button takes the tap on the card.
        if (auto* tap = card->gameObject()->getComponent<engine::Button>()) {
            engine::Ref<ILvHeroSummon> self(this);
            tap->onClick.addListener([self] {
                if (ILvHeroSummon* cell = self.get()) cell->onClickHeroCard();
            });
        }
    }
}

void ILvHeroSummon::onClickSummon() {
    if (callback) callback();
}

void ILvHeroSummon::onClickHeroCard() {
    if (hero_) PopupHeroInfoInGame::show(hero_);
}

}  // namespace game
