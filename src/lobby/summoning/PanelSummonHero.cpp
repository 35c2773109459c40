/*
 * Shows the ticket count and the summon buttons, takes the payment and opens the summon window.
 * updateUi redraws from the current balances; it runs at init, on enabling, after a purchase
 * event, after a payment and when the summon window closes. summon pays first and passes only the
 * amount on, since the window deals its first cards without charging.
 */
#include "src/lobby/summoning/PanelSummonHero.h"

#include "engine/resources/TextTable.h"
#include "src/core/events/EventManager.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/format/NumberFormat.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/tables/SmallTables.h"
#include "src/lobby/summoning/PopupSummonHero.h"

namespace game {

void PanelSummonHero::start() {
    if (!initialized_) init();
}

void PanelSummonHero::init() {
    initialized_ = true;
    // updateUi leaves the two diamond labels alone, so their prices are written only here.
    if (buttonSummonX1Diamond) buttonSummonX1Diamond->setText(display::NumberFormat::formatNumber(PopupSummonHero::kPriceSingle));
    if (buttonSummonX10Diamond) buttonSummonX10Diamond->setText(display::NumberFormat::formatNumber(PopupSummonHero::kPriceTenfold));
    updateUi();
}

void PanelSummonHero::onEnable() {
    EventManager::AddListener<PurchaseSuccessEvent>(this);
    // Purchase events are heard only while the panel is enabled, so this catches up on changes
    // made in the meantime.
    updateUi();
}

void PanelSummonHero::onDisable() {
    EventManager::RemoveListener<PurchaseSuccessEvent>(this);
}

void PanelSummonHero::updateUi() {
    const int tickets = SummonHelper::getValueTicket();
    if (textAmount) textAmount->setText(display::NumberFormat::formatNumber(tickets));
    if (textDescription)
        textDescription->setText(CommonUtils::FormatString(engine::Texts::get("summon.untilLegendary"),
                                                           SummonHelper::getNumberOfSummonHeroRemainToReceiveLegendaryHero()));
    updatePair(1, buttonSummonX1Ticket.get(), buttonSummonX1Diamond.get(), nodeSummonX1.get());
    updatePair(10, buttonSummonX10Ticket.get(), buttonSummonX10Diamond.get(), nodeSummonX10.get());
}

void PanelSummonHero::updatePair(int needed, ButtonText* ticket, ButtonText* diamond, ItemNode* node) {
    const int tickets = SummonHelper::getValueTicket();
    // With 4 tickets the single summon passes and the tenfold fails. The diamond button below
    // ignores this result and looks only at the diamond balance.
    const bool enough = tickets >= needed;
    if (ticket) {
        ticket->setText(CommonUtils::FormatString(engine::Texts::get("summon.heldOfNeeded"), tickets, needed));
        ticket->setInteractable(enough);
    }
    if (node) node->setPositive(enough);
    if (diamond) diamond->setInteractable(DiamondResource::value() >= PopupSummonHero::priceOf(needed));
}

bool PanelSummonHero::hasNotification() const { return SummonHelper::getValueTicket() > 0; }

void PanelSummonHero::summon(int amount, bool withTickets) {
    if (withTickets) {
        // The ticket buttons are live only with enough tickets; a stale tap is refused, not run into debt.
        if (SummonHelper::getValueTicket() < amount) return;
        SummonHelper::updateTicket(-amount);
    } else if (!DiamondResource::tryToConsume(PopupSummonHero::priceOf(amount))) {
        // When the diamonds cannot be taken the summon ends here, before any window opens.
        return;
    }
    updateUi();
    PopupSummonHero* popup = PopupSummonHero::show(amount);
    if (!popup) return;
    // The listener may run after the panel is gone, so it goes through a Ref and tests it.
    engine::Ref<PanelSummonHero> self(this);
    popup->setOnClosedListener([self] {
        if (PanelSummonHero* panel = self.get()) panel->updateUi();
    });
}

}  // namespace game
