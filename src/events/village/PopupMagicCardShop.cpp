#include "src/events/village/PopupMagicCardShop.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/battle/hud/ILvMagicCard.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/components/ComponentExtensions.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/core/utils/TransformExtensions.h"
#include "src/data/design/CardAssets.h"
#include "src/data/quests/AchievementHelper.h"
#include "src/data/quests/QuestHelper.h"
#include "src/events/village/OfferPrice.h"

namespace game {
namespace {
Player* runPlayer() {
    GcQuorl* run = GcQuorl::instance();
    return run ? run->player() : nullptr;
}
}  // namespace

void PopupMagicCardShop::Open() {
    isSetUp_ = false;
    Popup::Open();
}

void PopupMagicCardShop::setData(std::optional<std::vector<MagicCardBuffEntry>> listCardStarHolder,
                                 std::function<void()> action) {
    isSetUp_ = true;
    pending_ = -1;
    callback_ = std::move(action);
    if (listCardStarHolder) {
        listCardStarHolder_ = std::move(*listCardStarHolder);
        checkRunVfx_ = false;
    } else {
        checkRunVfx_ = true;
        Player* player = runPlayer();
        listCardStarHolder_ = player ? player->getListMagicCardAvailable(kOfferCount, nullptr) : std::vector<MagicCardBuffEntry>{};
    }
    if (layoutCard) TransformExtensions::clearAllChildren(layoutCard);
    listMagicCard_.clear();
    prices_.clear();
    for (const MagicCardBuffEntry& offer : listCardStarHolder_) {
        ILvMagicCard* card = ResourcePaths::getMagicCardTemplate().instantiate(layoutCard);
        if (!card) continue;
        card->setData(offer, false, true);
        listMagicCard_.push_back(card);
    }
    for (ButtonText* button : listButtonBuy) {
        button->setActive(false);
        button->setInteractable(false);
    }
    if (buttonBuyContainer) buttonBuyContainer->setAlpha(0);
    engine::Ref<PopupMagicCardShop> self(this);
    ComponentExtensions::invokeDelayed(this, kFlipDelay, [self] {
        if (PopupMagicCardShop* shop = self.get()) shop->flipCards();
    });
}

void PopupMagicCardShop::flipCards() {
    if (listMagicCard_.empty()) {
        showPrices();
        return;
    }
    engine::Ref<PopupMagicCardShop> self(this);
    for (std::size_t i = 0; i < listMagicCard_.size(); ++i) {
        const bool last = i + 1 == listMagicCard_.size();
        listMagicCard_[i]->open(last ? std::function<void()>([self] {
            if (PopupMagicCardShop* shop = self.get()) shop->showPrices();
        })
                                     : std::function<void()>{});
    }
}

void PopupMagicCardShop::showPrices() {
    Player* player = runPlayer();
    const int coins = player ? player->coin() : 0;
    prices_.clear();
    for (std::size_t i = 0; i < listButtonBuy.size(); ++i) {
        if (i >= listMagicCard_.size()) continue;
        const float price = OfferPrice::getPrice(listCardStarHolder_[i].magicCardAsset->grade);
        prices_.push_back(price);
        listButtonBuy[i]->setActive(true);
        OfferPrice::showOnButton(listButtonBuy[i], price, pending_ < 0 && !isClosing() && isAffordable(price, coins));
    }
    if (buttonBuyContainer) engine::Tweens::doFade(buttonBuyContainer, 1, kPriceFadeSeconds).setLink(gameObject());
}

void PopupMagicCardShop::onClickButtonBuy(int index) {
    if (pending_ >= 0 || isClosing() || index < 0 || index >= static_cast<int>(prices_.size())) return;
    ButtonText* button = index < static_cast<int>(listButtonBuy.size()) ? listButtonBuy[static_cast<std::size_t>(index)] : nullptr;
    if (!button || !button->interactable()) return;
    pending_ = index;
    EventManager::TriggerEvent(OnBoughtMagicCard{});
    onClickButtonClose();
}

void PopupMagicCardShop::onClickButtonClose() {
    for (ButtonText* button : listButtonBuy) button->setInteractable(false);
    Close();
}

void PopupMagicCardShop::purchase(int index) {
    Player* player = runPlayer();
    if (!player) return;
    const std::size_t i = static_cast<std::size_t>(index);
    player->checkToAddMagicCard(listCardStarHolder_[i], checkRunVfx_);
    QuestHelper::countStepForQuest(TimedRewardId::QdBuyMagicCardShop, 1);
    player->updateCoin(-OfferPrice::charge(prices_[i]), true);
    AchievementHelper::increasingValue(AchievementType::BuyMagicCard, 1);
}

void PopupMagicCardShop::onPopupAction(PopupAction action) {
    if (action == PopupAction::PreOpen && !isSetUp_) setData(std::nullopt, {});
    if (action == PopupAction::Closed) {
        if (const int index = std::exchange(pending_, -1); index >= 0) purchase(index);
        if (auto callback = std::exchange(callback_, {})) callback();
    }
    Popup::onPopupAction(action);
}

}  // namespace game
