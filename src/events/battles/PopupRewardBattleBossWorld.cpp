/*
 * Deals hero and magic-card offers onto random empty cards and turns the opened ones into rewards
 * once the popup closes. setData connects each card to the pick counter kept by MetaBattleEvent,
 * grants the picks and calls place twice. A card event refreshes the shown count, and a watched ad
 * adds a pick first. On closing, getRewardToClaim must run before claimReward, which reads the two
 * lists it fills.
 */
#include "src/events/battles/PopupRewardBattleBossWorld.h"

#include "engine/core/Random.h"
#include "engine/resources/TextTable.h"
#include "src/battle/core/MetaBattleEvent.h"
#include "src/board/player/PlayerMain.h"
#include "src/board/player/RHero.h"
#include "src/board/run/GameHelper.h"
#include "src/core/events/EventRegister.h"
#include "src/core/utils/CommonUtils.h"
#include "src/shop/ads/AdHelper.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void PopupRewardBattleBossWorld::start() {
    // Once setData has run, a second layout here would replace the close callback with an empty
    // one and grant the picks again.
    if (!laidOut_) setData({});
}

void PopupRewardBattleBossWorld::setData(std::function<void()> callbackClose_) {
    callbackClose = std::move(callbackClose_);
    laidOut_ = true;
    MetaBattleEvent* events = MetaBattleEvent::instance();
    // The card callbacks test this ref when they are called, so a card that outlives the event
    // object counts 0 picks instead of following a dead pointer.
    engine::Ref<MetaBattleEvent> eventsRef(events);
    for (const auto& card : listRandomCard) {
        if (!card) continue;
        card->setStatusCard(true);
        card->countCardCanPick = [eventsRef] { return eventsRef ? eventsRef->countCardCanPick() : 0; };
        card->updateCountCardRewarCanPick = [eventsRef](int amount) {
            if (eventsRef) eventsRef->updateCountCardRewarCanPick(amount);
        };
    }
    if (events) events->updateCountCardRewarCanPick(REWARD_CARD_LIMIT);
    updateCountText();
    // Heroes draw first from all the empty cards and magic cards from those left, so the two kinds
    // end up mixed.
    place(true);
    place(false);
    // An offer that found nothing leaves its card out rather than spending a pick on nothing.
    for (const auto& card : listRandomCard)
        if (card && card->isEmptyCard()) card->gameObject()->setActive(false);
}

ILvRandomCardBossWorld* PopupRewardBattleBossWorld::getEmptyCard() const {
    std::vector<ILvRandomCardBossWorld*> empty;
    for (const auto& card : listRandomCard)
        if (card && card->isEmptyCard()) empty.push_back(card.get());
    if (empty.empty()) return nullptr;
    // The upper bound has to be exclusive: with two empty cards the index is 0 or 1.
    return empty[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(empty.size())))];
}

// Deals up to REWARD_CARD_LIMIT offers one by one, each to a newly drawn empty card, so a card
// must stop reporting itself empty once setData fills it. A draw without offers skips only its own
// turn, while a missing player or no empty card ends the deal.
void PopupRewardBattleBossWorld::place(bool heroes) {
    PlayerMain* player = PlayerMain::instance();
    for (int i = 0; i < REWARD_CARD_LIMIT; ++i) {
        ILvRandomCardBossWorld* card = getEmptyCard();
        if (!card || !player) return;
        if (heroes) {
            auto offers = player->getListHeroStatusAvailable(1, GameHelper::summonRateBossWorld());
            if (offers.empty()) continue;
            card->setData(offers.front(), std::nullopt);
        } else {
            auto offers = player->getListMagicCardAvailable(1);
            if (offers.empty()) continue;
            card->setData(nullptr, offers.front());
        }
        card->setStatusCard(false);
    }
}

void PopupRewardBattleBossWorld::updateCountText() {
    MetaBattleEvent* events = MetaBattleEvent::instance();
    if (textCountCardCanPick)
        textCountCardCanPick->setText(CommonUtils::FormatString(engine::Texts::get("battleEvent.bossWorld.picks"),
                                                                events ? events->countCardCanPick() : 0));
}

void PopupRewardBattleBossWorld::onEnable() {
    Popup::onEnable();
    EventRegister::StartEventListener<OnClickCardRewardBossWorld>(this);
}

void PopupRewardBattleBossWorld::onDisable() {
    EventRegister::StopEventListener<OnClickCardRewardBossWorld>(this);
    Popup::onDisable();
}

void PopupRewardBattleBossWorld::OnEvent(OnClickCardRewardBossWorld) { updateCountText(); }

void PopupRewardBattleBossWorld::onClick() {
    // The button's active state doubles as the once-only guard, so a call after it is hidden does
    // nothing.
    if (!buttonYellow || !buttonYellow->gameObject()->activeSelf()) return;
    // One extra pick offered per popup: the button goes at the tap, whatever the ad's outcome.
    buttonYellow->gameObject()->setActive(false);
    engine::Ref<PopupRewardBattleBossWorld> self(this);
    AdHelper::showRewardedVideoValidated(kAdItemId, [self] {
        PopupRewardBattleBossWorld* p = self.get();
        // The ad may end after the popup is gone; the extra pick is then dropped, as there are no
        // cards left to spend it on.
        if (!p) return;
        if (MetaBattleEvent* events = MetaBattleEvent::instance()) events->updateCountCardRewarCanPick(1);
        p->updateCountText();
    }, {});
}

// Collects the opened cards into lists cleared first, with one entry per asset. A repeat adds
// exactly one star whatever its own count: a magic card with 2 stars met again gives 3, and a
// third copy gives 4.
void PopupRewardBattleBossWorld::getRewardToClaim() {
    heroesToClaim.clear();
    cardsToClaim.clear();
    for (const auto& card : listRandomCard) {
        if (!card || !card->isOpened()) continue;
        if (const auto& entry = card->getCardStarHolder()) {
            auto same = std::find_if(cardsToClaim.begin(), cardsToClaim.end(),
                                     [&entry](const MagicCardBuffEntry& e) { return e.magicCardAsset == entry->magicCardAsset; });
            if (same != cardsToClaim.end()) same->starCount += 1;
            else cardsToClaim.push_back(*entry);
        }
        if (const auto& hero = card->getRHero()) {
            auto same = std::find_if(heroesToClaim.begin(), heroesToClaim.end(),
                                     [&hero](const std::shared_ptr<RHero>& h) { return h->heroAsset == hero->heroAsset; });
            if (same != heroesToClaim.end()) (*same)->setData((*same)->player, (*same)->heroAsset, (*same)->star + 1);
            else heroesToClaim.push_back(hero);
        }
    }
}

void PopupRewardBattleBossWorld::claimReward() {
    PlayerMain* player = PlayerMain::instance();
    if (player) {
        for (const auto& hero : heroesToClaim) {
            // A held hero with the same id leaves before the reward is added, so the claimed one
            // takes its place.
            if (RHero* held = player->getHero(hero->id())) player->onRemoveHero(held);
            player->checkToAddToListHero(hero, false, false);
        }
        for (const MagicCardBuffEntry& card : cardsToClaim) player->checkToAddMagicCard(card, false);
    }
    // Runs last, so the continuation finds the rewards already added; it runs even when there is
    // no player.
    if (callbackClose) callbackClose();
}

void PopupRewardBattleBossWorld::onPopupAction(PopupAction action) {
    // Rewards are settled only on closing, when no more cards can be turned; unopened cards give
    // nothing.
    if (action != PopupAction::Closed) return;
    getRewardToClaim();
    claimReward();
}

PopupRewardBattleBossWorld* CanvasGlobal::showPopupRewardBattleBossWorld(std::function<void()> onComplete) {
    PopupRewardBattleBossWorld* popup = showPopup<PopupRewardBattleBossWorld>();
    if (popup) popup->setData(std::move(onComplete));
    return popup;
}

}  // namespace game
