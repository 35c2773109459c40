/*
 * Fills a hero slice with one offer taken from the run player and draws its preview, grade frame
 * and stars.
 */
#include "src/events/wheels/ItemHero.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "src/board/player/Player.h"
#include "src/board/player/RHero.h"
#include "src/data/design/UnitAssets.h"
#include "src/events/wheels/WheelStars.h"

namespace game {

void ItemHero::setData(int value_, RewardTypeInGame reward_) {
    ILvItemGoldSpin::setData(value_, reward_);
    // Cleared first, so a refill without a player or an offer does not keep the hero of an earlier
    // fill.
    hero = nullptr;
    if (Player* player = WheelStars::runPlayer()) {
        std::vector<std::shared_ptr<RHero>> offers = player->getListHeroStatusAvailable(1, nullptr);
        if (!offers.empty()) hero = offers.front();
    }
    // A hero without an asset is drawn like no hero: preview hidden, no grade, 0 stars.
    const bool shown = hero && hero->heroAsset;
    if (engine::Image* image = preview.get()) {
        image->gameObject()->setActive(shown);
        if (shown) image->setSprite(engine::Resources::load<engine::Sprite>(hero->heroAsset->preview));
    }
    WheelStars::showFrame(frame.get(), shown ? std::optional<Grade>(hero->heroAsset->grade) : std::nullopt);
    WheelStars::showStars(listStar, shown ? hero->star : 0);
}

}  // namespace game
