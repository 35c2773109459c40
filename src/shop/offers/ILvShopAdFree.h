#pragma once
// The ad-free offer row: its price, its buy button, and a thank-you dialog after which it goes.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"

namespace game {

class ILvShopAdFree : public engine::Behaviour, public IEventListener<PurchaseSuccessEvent> {
public:
    static constexpr const char* kDialogTitle = "adFree.dialog.title";
    static constexpr const char* kDialogContent = "adFree.dialog.content";
    static constexpr const char* kDialogButton = "adFree.dialog.button";

    engine::Ref<engine::Text> textAdFreePackPrice;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void OnEvent(PurchaseSuccessEvent event) override;
    void onClickButtonBuyAdFreePack();
};

}  // namespace game
