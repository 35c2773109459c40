#pragma once
// 10 stamina for 180 diamonds or for an ad, added here and shown with the claim window's energy icon, with
// the time to the next recovery step while stamina is below its cap.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/ui/popups/Popup.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class PopupBuyEnergy : public Popup, public IEventListener<StaminaUpdatedEvent> {
public:
    static constexpr std::string_view kCacheKey = "game::PopupBuyEnergy";
    static constexpr std::string_view kTemplateName = "PopupBuyEnergy";
    static constexpr std::string_view kAdPlacement = "BuyEnergyAd";
    static constexpr int kAmount = 10;
    static constexpr int kDiamondPrice = 180;
    static constexpr float kToastSeconds = 1.5f;

    engine::Ref<engine::Text> textAmount;
    engine::Ref<engine::Text> textDiamondPrice;
    engine::Ref<engine::Text> textCountdownTime;
    engine::Ref<ItemNode> nodeCountdown_Full;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void OnEvent(StaminaUpdatedEvent) override;

    void onClickButtonBuyWithDiamond();
    void onClickButtonGetAd();
    void refreshCountdown();
    static void grantEnergy();
    static void payAndGrantEnergy();

private:
    static engine::Routine countdownTask(PopupBuyEnergy* self);

    // Only the countdown is stopped: the window's own open and close tasks run on it too.
    engine::RoutineHandle countdown_;
};

}  // namespace game
