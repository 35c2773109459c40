#pragma once
// The black market's window: six offers, the time the market stays open (it closes itself when that runs
// out) and up to three ad refreshes an opening.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/lobby/blackmarket/ILvBlackMarket.h"
#include "src/ui/popups/Popup.h"

namespace game {

class PopupBlackMarket : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupBlackMarket";
    static constexpr std::string_view kTemplateName = "PopupBlackMarket";
    static constexpr std::string_view kAdPlacement = "BlackMarketRefresh";

    engine::Ref<engine::Text> textTimeLeft;
    engine::Ref<engine::Button> buttonRefresh;
    engine::Ref<engine::Text> textRefreshCount;
    std::vector<engine::Ref<ILvBlackMarket>> listItem;

    void Open() override;
    void refreshUi();
    // Refused without a refresh left.
    void onClickButtonRefresh();
    void onRefreshAdWatched();
    // New offers for one refresh, also when the ad ends after the window has gone; false with none left.
    static bool applyRefresh();

private:
    static engine::Routine countdownTimeLeft(PopupBlackMarket* self, std::int64_t seconds);

    // Only the countdown is stopped: the window's own open and close tasks run on it too.
    engine::RoutineHandle countdown_;
};

}  // namespace game
