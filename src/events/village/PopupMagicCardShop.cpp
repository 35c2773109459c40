/*
 * Fills a card-offer popup with magic cards, handed in by the caller or drawn from the run's
 * player, and turns a tapped card into a purchase. setData has to run first, because openCard,
 * offerGrade and purchase look up its offers and card views by the same index. A tap passes
 * through acceptPurchase and starts the close, while adding the card and charging for it are left
 * to purchase.
 */
#include "src/events/village/PopupMagicCardShop.h"

#include "src/battle/hud/ILvMagicCard.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/registries/Partner.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/core/utils/TransformExtensions.h"
#include "src/data/design/CardAssets.h"
#include "src/data/quests/AchievementHelper.h"
#include "src/data/quests/QuestHelper.h"
#include "src/events/village/OfferPrice.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {
namespace {
Player* runPlayer() {
    GcQuorl* run = partner<GcQuorl>("PopupMagicCardShop");
    return run ? run->player() : nullptr;
}
}  // namespace

// Only nullopt makes the shop draw for itself; an engaged but empty list counts as handed in and
// shows no cards.
void PopupMagicCardShop::setData(std::optional<std::vector<MagicCardBuffEntry>> listCardStarHolder,
                                 std::function<void()> action) {
    beginOffer(std::move(action));
    if (listCardStarHolder) {
        listCardStarHolder_ = std::move(*listCardStarHolder);
        checkRunVfx_ = false;
    } else {
        // The flag is kept until purchase, which hands it to checkToAddMagicCard, so the source of
        // the offers decides how the bought card is added.
        checkRunVfx_ = true;
        Player* player = runPlayer();
        listCardStarHolder_ = player ? player->getListMagicCardAvailable(kOfferCount, nullptr) : std::vector<MagicCardBuffEntry>{};
    }
    // listMagicCard_ holds plain pointers to these children, so both are emptied together before
    // new cards are made.
    if (layoutCard) TransformExtensions::clearAllChildren(layoutCard);
    listMagicCard_.clear();
    for (const MagicCardBuffEntry& offer : listCardStarHolder_) {
        ILvMagicCard* card = ResourcePaths::getMagicCardTemplate().instantiate(layoutCard);
        if (!card) continue;
        card->setData(offer, false, true);
        listMagicCard_.push_back(card);
    }
    presentCards();
}

void PopupMagicCardShop::openCard(std::size_t index, std::function<void()> onOpened) {
    listMagicCard_[index]->open(std::move(onOpened));
}

// The index is not checked, and the offer must have a magicCardAsset.
Grade PopupMagicCardShop::offerGrade(std::size_t index) const {
    return listCardStarHolder_[index].magicCardAsset->grade;
}

void PopupMagicCardShop::onClickButtonBuy(int index) {
    if (!acceptPurchase(index)) return;
    // PopupVillage listens for this event and marks its card shop sold out; a refused tap returns
    // above and leaves the shop open.
    EventManager::TriggerEvent(OnBoughtMagicCard{});
    onClickButtonClose();
}

void PopupMagicCardShop::onClickButtonClose() { closeOffer(); }

void PopupMagicCardShop::purchase(int index) {
    Player* player = runPlayer();
    // Without a player nothing is added, charged or counted.
    if (!player) return;
    const std::size_t i = static_cast<std::size_t>(index);
    player->checkToAddMagicCard(listCardStarHolder_[i], checkRunVfx_);
    QuestHelper::countStepForQuest(TimedRewardId::QdBuyMagicCardShop, 1);
    player->updateCoin(-OfferPrice::charge(prices_[i]), true);
    AchievementHelper::increasingValue(AchievementType::BuyMagicCard, 1);
}

// Returns null when no popup could be shown; the callback is then dropped without being called.
PopupMagicCardShop* CanvasGlobal::showPopupMagicCard(std::optional<std::vector<MagicCardBuffEntry>> listCardStarHolderAvailable,
                                                     std::function<void()> callback) {
    PopupMagicCardShop* popup = showPopup<PopupMagicCardShop>();
    if (popup) popup->setData(std::move(listCardStarHolderAvailable), std::move(callback));
    return popup;
}

}  // namespace game
