#include "src/battle/hud/IlvHoleItem.h"

#include "src/battle/hud/CardLook.h"
#include "src/data/design/CardAssets.h"

namespace game {

void IlvHoleItem::setData(const BonusCardAsset* asset) {
    bonusCardAsset_ = asset;
    if (!imageCard) return;
    if (asset) CardLook::setPicture(imageCard, asset->cardIcon);
    imageCard->gameObject()->setActive(asset != nullptr);
}

}  // namespace game
