/*
 * Keeps a hole's card, its icon and its tap permission in step. Filling the hole makes it tappable
 * at once, and from then on dice events, heard only while the hole is enabled, switch the
 * permission.
 */
#include "src/battle/hud/IlvHoleItem.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "src/core/events/EventManager.h"
#include "src/data/design/CardAssets.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/MetaPopupQueueIngame.h"

namespace game {

void IlvHoleItem::onEnable() { EventManager::AddListener<OnRollingDice>(this); }

void IlvHoleItem::onDisable() { EventManager::RemoveListener<OnRollingDice>(this); }

void IlvHoleItem::setData(const BonusCardAsset* bonusCardAsset) {
    bonusCardAsset_ = bonusCardAsset;
    if (engine::Image* image = imageCard.get()) {
        // The icon is loaded only for a real card; for null the image is just hidden and keeps its
        // old sprite.
        if (bonusCardAsset) image->setSprite(engine::Resources::load<engine::Sprite>(bonusCardAsset->cardIcon));
        image->gameObject()->setActive(bonusCardAsset != nullptr);
    }
    canInteract_ = true;
}

void IlvHoleItem::onClick() {
    if (isEmpty() || !canInteract_) return;
    // The card is captured by value, so a popup opened later from the queue still shows the card
    // that was tapped, even if the hole has changed since.
    const BonusCardAsset* card = bonusCardAsset_;
    auto open = [card]() -> Popup* {
        CanvasGlobal* canvas = CanvasGlobal::instance();
        return canvas ? canvas->showPopupBonusCard(card) : nullptr;
    };
    if (MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance()) queue->addPopupToQueue(open, false);
    else open();
}

}  // namespace game
