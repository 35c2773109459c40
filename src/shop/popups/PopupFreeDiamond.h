#pragma once
// 50 diamonds for one rewarded ad, any number of times a day; the claim window shows them.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/popups/Popup.h"

namespace game {

class PopupFreeDiamond : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupFreeDiamond";
    static constexpr std::string_view kTemplateName = "PopupFreeDiamond";
    static constexpr int kDiamonds = 50;

    engine::Ref<engine::Text> textAmount;

    void start() override;
    void onClickButtonGet();
    // Also when the ad ends after the window has gone.
    static void grantDiamonds();
};

}  // namespace game
