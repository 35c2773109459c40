/*
 * Fills a card slice with one offer taken from the run player and draws its icon, grade frame and
 * stars.
 */
#include "src/events/wheels/ItemMagic.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "src/board/player/Player.h"
#include "src/data/design/CardAssets.h"
#include "src/events/wheels/WheelStars.h"

namespace game {

void ItemMagic::setData(int value_, RewardTypeInGame reward_) {
    ILvItemGoldSpin::setData(value_, reward_);
    // Reset first, so a refill without a player or an offer does not keep an earlier card.
    starHolder.reset();
    if (Player* player = WheelStars::runPlayer()) {
        std::vector<MagicCardBuffEntry> offers = player->getListMagicCardAvailable(1, nullptr);
        // An offer without an asset is dropped, so a filled starHolder can be dereferenced through
        // magicCardAsset below.
        if (!offers.empty() && offers.front().magicCardAsset) starHolder = offers.front();
    }
    if (engine::Image* image = preview.get()) {
        image->gameObject()->setActive(starHolder.has_value());
        if (starHolder) image->setSprite(engine::Resources::load<engine::Sprite>(starHolder->magicCardAsset->cardIcon));
    }
    WheelStars::showFrame(frame.get(), starHolder.has_value() ? std::optional<Grade>(starHolder->magicCardAsset->grade) : std::nullopt);
    WheelStars::showStars(listStar, starHolder ? starHolder->starCount : 0);
}

}  // namespace game
