#include "src/events/village/PopupMercenaryCamp.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/battle/hud/ILvHeroCard.h"
#include "src/battle/hud/UiInGameHole.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/components/ComponentExtensions.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/core/utils/TransformExtensions.h"
#include "src/data/quests/AchievementHelper.h"
#include "src/data/quests/QuestHelper.h"
#include "src/battle/presentation/MetaDiscountCard.h"
#include "src/events/village/OfferPrice.h"

namespace game {
namespace {
Player* runPlayer() {
    GcQuorl* run = GcQuorl::instance();
    return run ? run->player() : nullptr;
}
}  // namespace

std::vector<std::shared_ptr<RHero>> PopupMercenaryCamp::copyOffers(const std::vector<std::shared_ptr<RHero>>& offers) {
    std::vector<std::shared_ptr<RHero>> copies;
    for (const auto& offer : offers) {
        auto copy = std::make_shared<RHero>(nullptr, 0);
        copy->setData(offer->player, offer->heroAsset, offer->star);
        copies.push_back(std::move(copy));
    }
    return copies;
}

void PopupMercenaryCamp::Open() {
    isSetUp_ = false;
    Popup::Open();
}

void PopupMercenaryCamp::setData(std::optional<std::vector<std::shared_ptr<RHero>>> listHero,
                                 std::function<void()> callback) {
    isSetUp_ = true;
    pending_ = -1;
    callback_ = std::move(callback);
    if (listHero) {
        listHero_ = std::move(*listHero);
        checkRunVfx_ = false;
        instantlyFairwell_ = true;
    } else {
        checkRunVfx_ = true;
        instantlyFairwell_ = false;
        Player* player = runPlayer();
        listHero_ = player ? player->getListHeroStatusAvailable(kOfferCount, nullptr) : decltype(listHero_){};
    }
    if (layoutCard) TransformExtensions::clearAllChildren(layoutCard);
    listHeroCard_.clear();
    prices_.clear();
    for (const auto& offer : listHero_) {
        ILvHeroCard* card = ResourcePaths::getHeroCardTemplate().instantiate(layoutCard);
        if (!card) continue;
        card->setData(offer.get(), false);
        listHeroCard_.push_back(card);
    }
    for (ButtonText* button : listButtonBuy) {
        button->setActive(false);
        button->setInteractable(false);
    }
    if (buttonBuyContainer) buttonBuyContainer->setAlpha(0);
    if (UiInGameHole::runHasBonusCard(BonusCardId::Discount)) MetaDiscountCard::showDiscountCard({});
    engine::Ref<PopupMercenaryCamp> self(this);
    ComponentExtensions::invokeDelayed(this, kFlipDelay, [self] {
        if (PopupMercenaryCamp* camp = self.get()) camp->flipCards();
    });
}

void PopupMercenaryCamp::flipCards() {
    if (listHeroCard_.empty()) {
        showPrices();
        return;
    }
    engine::Ref<PopupMercenaryCamp> self(this);
    for (std::size_t i = 0; i < listHeroCard_.size(); ++i) {
        const bool last = i + 1 == listHeroCard_.size();
        listHeroCard_[i]->open(last ? std::function<void()>([self] {
            if (PopupMercenaryCamp* camp = self.get()) camp->showPrices();
        })
                                    : std::function<void()>{});
    }
}

void PopupMercenaryCamp::showPrices() {
    Player* player = runPlayer();
    const int coins = player ? player->coin() : 0;
    prices_.clear();
    for (std::size_t i = 0; i < listButtonBuy.size(); ++i) {
        ButtonText* button = listButtonBuy[i];
        if (i >= listHeroCard_.size()) continue;
        const float price = OfferPrice::getPrice(listHero_[i]->heroAsset->grade);
        prices_.push_back(price);
        button->setActive(true);
        OfferPrice::showOnButton(button, price, pending_ < 0 && !isClosing() && isAffordable(price, coins));
    }
    if (buttonBuyContainer) engine::Tweens::doFade(buttonBuyContainer, 1, kPriceFadeSeconds).setLink(gameObject());
}

void PopupMercenaryCamp::onClickButtonBuy(int index) {
    // The first tap decides; taps after it, or during a close, buy nothing.
    if (pending_ >= 0 || isClosing() || index < 0 || index >= static_cast<int>(prices_.size())) return;
    ButtonText* button = index < static_cast<int>(listButtonBuy.size()) ? listButtonBuy[static_cast<std::size_t>(index)] : nullptr;
    if (!button || !button->interactable()) return;
    pending_ = index;
    OnPurchaseHeroEvent::trigger(listHero_[static_cast<std::size_t>(index)].get());
    closeExit();
}

void PopupMercenaryCamp::closeExit() {
    for (ButtonText* button : listButtonBuy) button->setInteractable(false);
    Close();
}

void PopupMercenaryCamp::purchase(int index) {
    Player* player = runPlayer();
    if (!player) return;
    std::shared_ptr<RHero> offer = std::move(listHero_[static_cast<std::size_t>(index)]);
    const float price = prices_[static_cast<std::size_t>(index)];
    for (const auto& member : player->listHero)
        if (member->id() == offer->id()) {
            player->onRemoveHero(member.get());
            break;
        }
    player->checkToAddToListHero(std::move(offer), checkRunVfx_, instantlyFairwell_);
    player->updateCoin(-OfferPrice::charge(price), true);
    QuestHelper::countStepForQuest(TimedRewardId::QdBuyHeroMercenaryCamp, 1);
    AchievementHelper::increasingValue(AchievementType::BuyHero, 1);
}

void PopupMercenaryCamp::onPopupAction(PopupAction action) {
    // Opened by name from a board tile, the camp draws its own offers.
    if (action == PopupAction::PreOpen && !isSetUp_) setData(std::nullopt, {});
    if (action == PopupAction::Closed) {
        if (const int index = std::exchange(pending_, -1); index >= 0) purchase(index);
        if (auto callback = std::exchange(callback_, {})) callback();
    }
    Popup::onPopupAction(action);
}

}  // namespace game
