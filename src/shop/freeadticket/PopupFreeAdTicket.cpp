/*
 * Fills the ticket window and carries out its two kinds of deal: three free claims limited by
 * counters, and ticket packs paid for with diamonds. setUp() writes the labels and enables a claim
 * button only while its canClaim test holds. A tap tests again, books both sides of the deal in
 * one commit, then shows the reward and refreshes the balance. The rows' conditions are not
 * rewritten after a deal; that takes another setUp().
 */
#include "src/shop/freeadticket/PopupFreeAdTicket.h"

#include <algorithm>

#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/format/NumberFormat.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/resources/FreeAdTicketResource.h"
#include "src/data/timed/DateTimeHelper.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/shop/freeadticket/FreeAdTicketMeta.h"
#include "src/shop/rewards/PopupClaimReward.h"
#include "src/shop/store/ProductPackageHelper.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {
namespace {

using display::NumberFormat;

int available(TimedRewardId id) { return TimedRewardLimits::getRewardSnapshot(id, false).availableCount; }

void setText(const engine::Ref<engine::Text>& label, const std::string& value) {
    if (engine::Text* t = label.get()) t->setText(value);
}

// Accepts a missing row or a row without a button, so callers can pass itemAd.get() and the like
// unchecked.
void setInteractable(ILvFreeAdTicket* row, bool on) {
    if (!row) return;
    if (engine::Button* b = row->button.get()) b->setInteractable(on);
}

std::string text(const char* key) { return engine::Texts::get(key); }

void toast(const std::string& message, float seconds) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(message, seconds);
}

}  // namespace

bool PopupFreeAdTicket::canClaimAd() { return available(TimedRewardId::FreeAdTicketWatchAd) == FreeAdTicketMeta::kWatchAdClaimable; }
// Needs both the time and an unused claim. At 1799 s online the answer is no, at 1800 s it is yes,
// until the claim has used up the counter.
bool PopupFreeAdTicket::canClaim30Mins() {
    return DateTimeHelper::getNowOnlineTimeInDay() >= FreeAdTicketMeta::kOnlineSecondsForReward &&
           available(TimedRewardId::FreeAdTicket30Mins) > 0;
}
bool PopupFreeAdTicket::canClaimBuyGem() { return available(TimedRewardId::FreeAdTicketBuyGem) == 1; }

void PopupFreeAdTicket::refreshTextAmount() {
    setText(textAmount, NumberFormat::shortenAmount1K(FreeAdTicketResource::value(), text("freeAdTicket.amountPrefix")));
}

void PopupFreeAdTicket::setUp() {
    refreshTextAmount();
    const auto& packs = FreeAdTicketResource::ticketPacks();
    const std::string packPrefix = text("freeAdTicket.packPrefix");
    // Stops at the shorter of the two lists, so extra rows keep what they had and extra packs are
    // not shown.
    for (std::size_t i = 0; i < packs.size() && i < listItemPack.size(); ++i) {
        ILvFreeAdTicket* row = listItemPack[i].get();
        if (!row) continue;
        setText(row->textAmount, NumberFormat::shortenAmount1K(packs[i].first, packPrefix));
        // A pack has no condition to meet, only a price, so its condition label is hidden.
        if (engine::Text* condition = row->textCondition.get()) condition->gameObject()->setActive(false);
        setText(row->textPrice, NumberFormat::shortenAmount10K(packs[i].second, packPrefix));
    }
    const std::string rewardFormat = text("freeAdTicket.rewardLabel");
    setText(textRewardAmountAd, CommonUtils::FormatString(rewardFormat, kWatchAdTickets));
    setText(textRewardAmount30Mins, CommonUtils::FormatString(rewardFormat, k30MinsTickets));
    setText(textRewardAmountBuyGem, CommonUtils::FormatString(rewardFormat, kBuyGemTickets));

    // The counter runs down from 4, and the claim takes it from 1 to 0. Raising it to at least 1
    // keeps the text at 3 after the claim: 4 left shows 0 watched, 2 shows 2, and both 1 and 0
    // show 3. The 4 must match the counter's daily start.
    const int watched = 4 - std::max(available(TimedRewardId::FreeAdTicketWatchAd), 1);
    if (ILvFreeAdTicket* row = itemAd.get()) setText(row->textCondition, CommonUtils::FormatString(text("freeAdTicket.condition.ad"), watched));
    setInteractable(itemAd.get(), canClaimAd());

    const int online = DateTimeHelper::getNowOnlineTimeInDay();
    // Whole minutes, rounded down: 1799 s shows 29. From 1800 s on, the text stays at the claim's
    // figure however long the player is online.
    const int minutes = online < FreeAdTicketMeta::kOnlineSecondsForReward ? online / 60 : kOnlineMinutesForClaim;
    if (ILvFreeAdTicket* row = item30Mins.get())
        setText(row->textCondition, CommonUtils::FormatString(text("freeAdTicket.condition.30mins"), minutes));
    setInteractable(item30Mins.get(), canClaim30Mins());

    // The same scheme with a start of 2: 2 left shows 0 bought, and both 1 and 0 show 1.
    const int bought = 2 - std::max(available(TimedRewardId::FreeAdTicketBuyGem), 1);
    if (ILvFreeAdTicket* row = itemBuyGem.get())
        setText(row->textCondition, CommonUtils::FormatString(text("freeAdTicket.condition.buyGem"), bought));
    setInteractable(itemBuyGem.get(), canClaimBuyGem());
}

// The test runs at the tap and not when the window was filled, so a button left enabled from an
// older state cannot claim on its own.
void PopupFreeAdTicket::onClickButtonClaimAd() { claim(TimedRewardId::FreeAdTicketWatchAd, kWatchAdTickets, itemAd.get(), canClaimAd()); }
void PopupFreeAdTicket::onClickButtonClaim30Mins() {
    claim(TimedRewardId::FreeAdTicket30Mins, k30MinsTickets, item30Mins.get(), canClaim30Mins());
}
void PopupFreeAdTicket::onClickButtonClaimBuyGem() {
    claim(TimedRewardId::FreeAdTicketBuyGem, kBuyGemTickets, itemBuyGem.get(), canClaimBuyGem());
}

void PopupFreeAdTicket::claim(TimedRewardId counter, int tickets, ILvFreeAdTicket* row, bool allowed) {
    // Disabled before anything else and not enabled again here, so a second tap cannot repeat the
    // claim; a refused claim turns its button off too.
    setInteractable(row, false);
    if (!allowed) return;
    // The claim's count and its tickets land together: a kill cannot leave one without the other.
    ProductPackageHelper::inOneCommit([&] {
        TimedRewardLimits::countToNextReward(counter, 1);
        FreeAdTicketResource::update(tickets, true, false);
    });
    // Only after the commit, so the reward window never announces tickets that are not yet booked;
    // the balance below is then read with them included.
    showClaimReward(tickets);
    refreshTextAmount();
}

void PopupFreeAdTicket::onClickButtonBuyWithDiamond(int index) {
    const auto& packs = FreeAdTicketResource::ticketPacks();
    // An index without a pack is ignored; the test for a negative value comes first because the
    // cast would turn it into a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= packs.size()) return;
    const auto [tickets, price] = packs[static_cast<std::size_t>(index)];
    // A balance equal to the price is enough. The test stands before the commit, so a refusal
    // changes neither balance.
    if (DiamondResource::value() < price) {
        toast(text("freeAdTicket.notEnoughDiamonds"), kToastSeconds);
        return;
    }
    // The two names are structured bindings, which a lambda cannot capture directly before C++20,
    // so they are copied into captures of their own. Diamonds and tickets change in one commit, as
    // in claim().
    ProductPackageHelper::inOneCommit([tickets = tickets, price = price] {
        DiamondResource::update(-price, true, true);
        FreeAdTicketResource::update(tickets, true, false);
    });
    showClaimReward(tickets);
    // Only the balance is refreshed: a pack has no counter, so its button stays enabled and it can
    // be bought again.
    refreshTextAmount();
}

void PopupFreeAdTicket::showClaimReward(int tickets) { PopupClaimReward::show(ClaimRewardType::FreeAdTicket, tickets); }

}  // namespace game
