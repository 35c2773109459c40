#pragma once
// Stamina for diamonds (15 for 150) or for an ad (5), handed out through the reward list popup, with the
// time to the next recovery step while stamina is below its cap. An ad that pays after the window has
// closed still grants its stamina.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/ui/popups/Popup.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class PopupBuyStamina : public Popup, public IEventListener<StaminaUpdatedEvent> {
public:
    static constexpr std::string_view kCacheKey = "game::PopupBuyStamina";
    static constexpr std::string_view kTemplateName = "PopupBuyStamina";
    static constexpr std::string_view kAdPlacement = "BuyStaminaAd";
    static constexpr int kDiamondAmount = 15;
    static constexpr int kAdAmount = 5;
    static constexpr int kDiamondPrice = 150;

    engine::Ref<engine::Text> textAmountDiamond;
    engine::Ref<engine::Text> textDiamondPrice;
    engine::Ref<engine::Text> textAmountFree;
    engine::Ref<engine::Text> textCountdownTime;
    engine::Ref<ItemNode> nodeCountdown_Full;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override;
    void OnEvent(StaminaUpdatedEvent) override { refreshCountdown(); }

    void onClickButtonBuyWithDiamond();
    void onClickButtonGetAd();
    void refreshCountdown();
    static void grantStamina(int amount);

private:
    static engine::Routine countdownTask(PopupBuyStamina* self);

    // Only the countdown is stopped: the window's own open and close tasks run on it too.
    engine::RoutineHandle countdown_;
};

}  // namespace game
