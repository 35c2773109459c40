#pragma once
// A speed boost for one rewarded ad: once the ad has paid, the opener's action runs and the window closes.
// What the boost does is the opener's business.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/popups/Popup.h"

namespace game {

class PopupGameSpeedBoost : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupGameSpeedBoost";
    static constexpr std::string_view kTemplateName = "PopupGameSpeedBoost";
    static constexpr std::string_view kAdPlacement = "GameSpeedBoost";
    static constexpr int kGuideAmount = 10;

    std::function<void()> onWatchAdCallback;
    engine::Ref<engine::Text> textGuide;

    static PopupGameSpeedBoost* show(std::function<void()> onWatchAd);

    void setCallback(std::function<void()> callback) { onWatchAdCallback = std::move(callback); }
    void start() override;
    void onClickButtonWatch();
};

}  // namespace game
