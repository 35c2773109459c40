#pragma once
// The summon panel of the shop page: summon tickets held, summons left to the next Legendary, and the single
// and tenfold summons, each for tickets or for diamonds.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/core/registries/SingletonBehaviour.h"
#include "src/ui/widgets/ButtonText.h"
#include "src/ui/widgets/INotificationSource.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class PanelSummonHero : public SingletonBehaviour<PanelSummonHero>, public IEventListener<PurchaseSuccessEvent>,
                        public INotificationSource {
public:
    engine::Ref<engine::Text> textAmount;
    engine::Ref<engine::Text> textDescription;
    engine::Ref<ButtonText> buttonSummonX1Ticket;
    engine::Ref<ButtonText> buttonSummonX1Diamond;
    engine::Ref<ItemNode> nodeSummonX1;
    engine::Ref<ButtonText> buttonSummonX10Ticket;
    engine::Ref<ButtonText> buttonSummonX10Diamond;
    engine::Ref<ItemNode> nodeSummonX10;

    // The page's set-up calls it; a panel that no page set up calls it when it starts.
    void init();
    void start() override;
    void updateUi();
    // true pays with tickets, false with diamonds.
    void onClickButtonSummonX1(bool isUseSummonDice) { summon(1, isUseSummonDice); }
    void onClickButtonSummonX10(bool isUseSummonTicket) { summon(10, isUseSummonTicket); }
    void OnEvent(PurchaseSuccessEvent) override { updateUi(); }
    bool hasNotification() const override;
    bool isNotificationEnabled() const override { return true; }
    void refreshNotification() override {}

    void onEnable() override;
    void onDisable() override;

private:
    void summon(int amount, bool withTickets);
    void updatePair(int needed, ButtonText* ticket, ButtonText* diamond, ItemNode* node);

    bool initialized_ = false;
};

}  // namespace game
