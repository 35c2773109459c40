/*
 * Shows one card in an inventory slot. setData stores the entry, sets icon and frame, then leaves
 * the stars to updateUi, which can also be called alone to redraw them from the stored entry.
 */
#include "src/events/dungeons/ILvMagicCardInventory.h"

#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "src/board/run/IngameResourceHolder.h"
#include "src/data/design/CardAssets.h"

namespace game {

void ILvMagicCardInventory::setData(const MagicCardBuffEntry& cardStarHolder, bool isDoFadeLastStar) {
    cardStarHolder_ = cardStarHolder;
    isDoFadeLastStar_ = isDoFadeLastStar;
    const MagicCardAsset* asset = cardStarHolder.magicCardAsset;
    if (icon) icon->gameObject()->setActive(asset != nullptr);
    // An entry without an asset hides the icon and leaves the frame and stars untouched.
    if (!asset) return;
    if (icon) icon->setSprite(engine::Resources::load<engine::Sprite>(asset->cardIcon));
    if (IngameResourceHolder* holder = IngameResourceHolder::instance(); holder && frameBg)
        if (auto frame = holder->mapGradeMagicCardInventory.find(asset->grade); frame != holder->mapGradeMagicCardInventory.end())
            frameBg->setSprite(engine::Resources::load<engine::Sprite>(frame->second));
    updateUi();
}

void ILvMagicCardInventory::updateUi() {
    if (!cardStarHolder_) return;
    const int level = cardStarHolder_->starCount;
    for (std::size_t i = 0; i < listStar.size(); ++i) {
        engine::Image* star = listStar[i].get();
        if (!star) continue;
        // Restores full opacity, as an earlier fade may have left this star transparent.
        star->setAlpha(1);
        star->gameObject()->setActive(static_cast<int>(i) < level);
        // Indexes start at 0 and levels at 1: at level 3 stars 0, 1 and 2 are shown and star 2
        // fades in. At level 0 none is shown.
        if (static_cast<int>(i) + 1 == level && isDoFadeLastStar_) {
            star->setAlpha(0);
            engine::Tweens::doFade(star, 1, kStarFadeSeconds)
                .setDelay(kStarFadeDelay)
                .setEase(engine::Ease::OutQuad)
                .setLink(gameObject());
        }
    }
}

}  // namespace game
