/*
 * Deals talents from a weighted pool onto the popup's items and slides them in from the right.
 * show opens the popup through the global canvas and setData prepares it, then showOffers deals;
 * an empty talentPool at that point closes the popup instead. A rewarded ad leads back to
 * showOffers through refreshOffers, and isRefreshed limits that to one time. Both ad callbacks
 * look at the popup again when the answer arrives, since it may have closed meanwhile.
 */
#include "src/events/shops/PopupUpgradeSkill.h"

#include "engine/tween/Tweens.h"
#include "src/events/shops/ILvUpgradeSkill.h"
#include "src/shop/ads/AdHelper.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/widgets/ButtonText.h"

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
    // An enforced pick hides the close button; onBackPress returns false whatever this flag says.
    if (buttonClose) buttonClose->setActive(!enforceToBuy);
    // The resting x positions are noted before the first deal, because showOffers moves the items
    // away and needs them as slide targets.
    listItemPositionX.clear();
    for (const auto& item : listItem)
        if (item) {
            item->popup = this;
            listItemPositionX.push_back(item->transform()->localPosition().x);
        }
    showOffers();
}

void PopupUpgradeSkill::showOffers() {
    if (ButtonText* refresh = buttonRefreshAd.get()) refresh->gameObject()->setActive(!isRefreshed);
    if (talentPool.Count() == 0) {
        Close();
        return;
    }
    for (std::size_t i = 0; i < listItem.size(); ++i) {
        ILvUpgradeSkill* item = listItem[i].get();
        if (!item) continue;
        const HeroTalentAsset* asset = nullptr;
        // Each drawn talent leaves the pool, so one entry is not dealt to two items. A null draw
        // is dropped and drawn again; when the pool runs dry, the item gets null.
        while (!asset && talentPool.Count() > 0) {
            asset = talentPool.getRandomObject();
            talentPool.Remove(asset);
        }
        item->setTalent(asset);
        engine::Transform* t = item->transform();
        const float x = listItemPositionX[i];
        t->setLocalPosition({x + 1080, t->localPosition().y, 0});
        // Later items start later but move faster. Item 0 waits 0.3 s and slides 0.55 s, ending at
        // 0.85 s; item 2 waits 0.5 s and slides 0.15 s, ending at 0.65 s.
        engine::Tweens::doLocalMoveX(t, x, 0.2f * static_cast<float>(3 - static_cast<int>(i)) - 0.05f)
            .setDelay(0.3f + 0.1f * static_cast<float>(i))
            .setLink(item->gameObject());
    }
}

bool PopupUpgradeSkill::isStillOpen() const { return gameObject()->activeInHierarchy() && !isClosing(); }

void PopupUpgradeSkill::onClickButtonRefreshAd() {
    if (isRefreshed) return;
    engine::Ref<PopupUpgradeSkill> self(this);
    AdHelper::showRewardedVideoValidated(std::string(kAdItemIdRefresh), [self] {
        // isRefreshed is tested again here because two ads may have been requested before either
        // one was answered.
        if (PopupUpgradeSkill* popup = self.get(); popup && popup->isStillOpen() && !popup->isRefreshed) popup->refreshOffers();
    }, nullptr);
}

void PopupUpgradeSkill::refreshOffers() {
    for (const auto& item : listItem)
        if (ILvUpgradeSkill* it = item.get()) it->stopTweens();
    if (ButtonText* refresh = buttonRefreshAd.get()) refresh->gameObject()->setActive(false);
    talentPool.clear();
    // Marked at once, so a second ad answered during the wait cannot deal twice.
    isRefreshed = true;
    // The deal after the wait uses what talentPool holds by then; if it is still empty, showOffers
    // closes the popup.
    startRoutine(showOffersLater(this));
}

engine::Routine PopupUpgradeSkill::showOffersLater(PopupUpgradeSkill* self) {
    co_await engine::seconds(kRefreshDelay);
    self->showOffers();
}

void PopupUpgradeSkill::onClickButtonWatchAdClaimAll() {
    engine::Ref<PopupUpgradeSkill> self(this);
    AdHelper::showRewardedVideoValidated(std::string(kAdItemIdClaimAll), [self] {
        PopupUpgradeSkill* popup = self.get();
        if (!popup || !popup->isStillOpen()) return;
        // Input is cut before Close, so the items take no taps while the popup is leaving.
        if (engine::CanvasGroup* group = popup->canvasGroup.get()) {
            group->setInteractable(false);
            group->setBlocksRaycasts(false);
        }
        popup->Close();
    }, nullptr);
}

PopupUpgradeSkill* CanvasGlobal::showPopupUpgradeSkill(WeightedRandomizer<const HeroTalentAsset*> listRatedAsset,
                                                       bool enforceToBuy, bool canHaveStuffs) {
    return PopupUpgradeSkill::show(std::move(listRatedAsset), enforceToBuy, canHaveStuffs);
}

}  // namespace game
