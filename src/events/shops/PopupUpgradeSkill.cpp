#include "src/events/shops/PopupUpgradeSkill.h"

#include "engine/tween/Tweens.h"
#include "src/events/shops/ILvUpgradeSkill.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

PopupUpgradeSkill* PopupUpgradeSkill::show(WeightedRandomizer<const HeroTalentAsset*> listRatedAsset, bool enforceToBuy,
                                           bool canHaveStuffs) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    PopupUpgradeSkill* popup = canvas ? canvas->showPopup<PopupUpgradeSkill>() : nullptr;
    if (popup) popup->setData(std::move(listRatedAsset), enforceToBuy, canHaveStuffs);
    return popup;
}

void PopupUpgradeSkill::setData(WeightedRandomizer<const HeroTalentAsset*> listRatedAsset_, bool enforceToBuy,
                                bool canHaveStuffs_) {
    listRatedAsset = std::move(listRatedAsset_);
    canHaveStuffs = canHaveStuffs_;
    if (buttonClose) buttonClose->setActive(!enforceToBuy);
    listItemPositionX.clear();
    for (const auto& item : listItem)
        if (item) {
            item->popup = this;
            listItemPositionX.push_back(item->transform()->localPosition().x);
        }
    showOffers();
}

void PopupUpgradeSkill::showOffers() {
    if (talentPool.Count() == 0) {
        Close();
        return;
    }
    for (std::size_t i = 0; i < listItem.size(); ++i) {
        ILvUpgradeSkill* item = listItem[i].get();
        if (!item) continue;
        const HeroTalentAsset* asset = nullptr;
        while (!asset && talentPool.Count() > 0) {
            asset = talentPool.getRandomObject();
            talentPool.Remove(asset);
        }
        item->setTalent(asset);
        engine::Transform* t = item->transform();
        const float x = listItemPositionX[i];
        t->setLocalPosition({x + 1080, t->localPosition().y, 0});
        engine::Tweens::doLocalMoveX(t, x, 0.2f * static_cast<float>(3 - static_cast<int>(i)) - 0.05f)
            .setDelay(0.3f + 0.1f * static_cast<float>(i))
            .setLink(item->gameObject());
    }
}

}  // namespace game
