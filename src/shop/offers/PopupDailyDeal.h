#pragma once
// The window of the day's deal; the lobby opens it at start while the day's deal is open.
#include <string_view>

#include "engine/core/Ref.h"
#include "src/shop/offers/PanelDailyDeal.h"
#include "src/ui/popups/Popup.h"

namespace game {

class PopupDailyDeal : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupDailyDeal";
    static constexpr std::string_view kTemplateName = "PopupDailyDeal";

    engine::Ref<PanelDailyDeal> panelDailyDeal;

    void onEnable() override;
};

}  // namespace game
