#pragma once
// The remove-ads offer: the bonus that comes with it, and its buy button until the no-ads pack is owned.
// The no-ads pack bought while the panel is up pays the bonus here, shown in two claim windows, one after
// the other. The second opens from the first one's close, so it comes even when the panel's own window
// has closed on the purchase meanwhile.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/ui/widgets/ButtonText.h"

namespace game {

class PanelRemoveAd : public engine::Behaviour, public IEventListener<PurchaseSuccessEvent> {
public:
    static constexpr int kBonusDiamond = 3500;
    static constexpr int kBonusFreeAdTicket = 10;

    engine::Ref<engine::Text> textDiamondAmount;
    engine::Ref<engine::Text> textFreeAdTicketAmount;
    engine::Ref<ButtonText> buttonPurchase;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void OnEvent(PurchaseSuccessEvent event) override;
    void onClickButtonPurchase();
};

}  // namespace game
