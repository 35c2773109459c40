/*
 * Shows heroes for hire, handed in by the caller or drawn from the run's player, and moves the
 * bought one into the party. setData fills the offers and their cards, which the other methods
 * address by index. Unlike the magic-card shop, a tap here completes the purchase at once: the
 * event goes out, purchase takes the hero from its slot, and only then does the popup close.
 */
#include "src/events/village/PopupMercenaryCamp.h"

#include "src/battle/hud/ILvHeroCard.h"
#include "src/battle/hud/UiInGameHole.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/registries/Partner.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/core/utils/TransformExtensions.h"
#include "src/data/quests/AchievementHelper.h"
#include "src/data/quests/QuestHelper.h"
#include "src/events/village/MetaDiscountCard.h"
#include "src/events/village/OfferPrice.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {
namespace {
Player* runPlayer() {
    GcQuorl* run = partner<GcQuorl>("PopupMercenaryCamp");
    return run ? run->player() : nullptr;
}
}  // namespace

// A purchase moves the hero out of the camp's own list, so the caller passes copies and keeps its
// originals for the next opening. The copies share the player and design pointers, and no entry
// may be null.
std::vector<std::shared_ptr<RHero>> PopupMercenaryCamp::copyOffers(const std::vector<std::shared_ptr<RHero>>& offers) {
    std::vector<std::shared_ptr<RHero>> copies;
    for (const auto& offer : offers) {
        auto copy = std::make_shared<RHero>(nullptr, 0);
        copy->setData(offer->player, offer->heroAsset, offer->star);
        copies.push_back(std::move(copy));
    }
    return copies;
}

void PopupMercenaryCamp::setData(std::optional<std::vector<std::shared_ptr<RHero>>> listHero,
                                 std::function<void()> callback) {
    beginOffer(std::move(callback));
    if (listHero) {
        listHero_ = std::move(*listHero);
        checkRunVfx_ = false;
        // The two flags are set as opposites: handed-in offers give false and true, drawn ones
        // true and false. Both are passed to checkToAddToListHero when a hero is bought.
        instantlyFairwell_ = true;
    } else {
        checkRunVfx_ = true;
        instantlyFairwell_ = false;
        Player* player = runPlayer();
        // With no player the list is empty, so the camp opens without cards.
        listHero_ = player ? player->getListHeroStatusAvailable(kOfferCount, nullptr) : decltype(listHero_){};
    }
    if (layoutCard) TransformExtensions::clearAllChildren(layoutCard);
    listHeroCard_.clear();
    for (const auto& offer : listHero_) {
        ILvHeroCard* card = ResourcePaths::getHeroCardTemplate().instantiate(layoutCard);
        if (!card) continue;
        // The card receives a plain pointer, while listHero_ keeps the ownership.
        card->setData(offer.get(), false);
        listHeroCard_.push_back(card);
    }
    presentCards();
    if (UiInGameHole::runHasBonusCard(BonusCardId::Discount)) MetaDiscountCard::showDiscountCard({});
}

void PopupMercenaryCamp::openCard(std::size_t index, std::function<void()> onOpened) {
    listHeroCard_[index]->open(std::move(onOpened));
}

// Valid only for a slot that still holds its hero; purchase leaves the bought slot null.
Grade PopupMercenaryCamp::offerGrade(std::size_t index) const { return listHero_[index]->heroAsset->grade; }

void PopupMercenaryCamp::onClickButtonBuy(int index) {
    if (!acceptPurchase(index)) return;
    // Must come before purchase, which moves the hero out of this slot and would leave a null
    // pointer to send. PopupVillage reacts by marking the camp sold out.
    OnPurchaseHeroEvent::trigger(listHero_[static_cast<std::size_t>(index)].get());
    // Bought at the tap: a full party's farewell opens over the camp from the village, and waits in the
    // run's queue until the camp has closed when a tile opened it.
    purchase(takePendingPurchase());
    closeExit();
}

void PopupMercenaryCamp::closeExit() { closeOffer(); }

void PopupMercenaryCamp::purchase(int index) {
    Player* player = runPlayer();
    if (!player) return;
    // Ownership passes from the slot to the party, so the same offer cannot be added from here
    // twice.
    std::shared_ptr<RHero> offer = std::move(listHero_[static_cast<std::size_t>(index)]);
    const float price = prices_[static_cast<std::size_t>(index)];
    // A party member with the offer's id is removed first, so the new hero replaces it instead of
    // standing beside it. The break ends the loop at once because the removal may change the very
    // list being walked.
    for (const auto& member : player->listHero)
        if (member->id() == offer->id()) {
            player->onRemoveHero(member.get());
            break;
        }
    player->checkToAddToListHero(std::move(offer), checkRunVfx_, instantlyFairwell_);
    // The charge is negated because updateCoin takes a change: a charge of 120 is passed as -120.
    player->updateCoin(-OfferPrice::charge(price), true);
    QuestHelper::countStepForQuest(TimedRewardId::QdBuyHeroMercenaryCamp, 1);
    AchievementHelper::increasingValue(AchievementType::BuyHero, 1);
}

PopupMercenaryCamp* CanvasGlobal::showPopupMercenaryCamp(std::optional<std::vector<std::shared_ptr<RHero>>> listHeroAvailable,
                                                         std::function<void()> callback) {
    PopupMercenaryCamp* popup = showPopup<PopupMercenaryCamp>();
    if (popup) popup->setData(std::move(listHeroAvailable), std::move(callback));
    return popup;
}

}  // namespace game
