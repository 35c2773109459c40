#pragma once
// The lobby's free diamonds: one rewarded ad pays 50 diamonds, at most 5 times a calendar day. It shows
// today's ads left and lights its badge while any are left. An ad that ends once the day's five are used
// (a second tap during an ad) pays nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/widgets/INotificationSource.h"

namespace game {

class GetFreeDiamondMeta : public engine::Behaviour, public INotificationSource {
public:
    static constexpr int kDiamonds = 50;
    static constexpr int kDailyAds = 5;
    static constexpr float kToastSeconds = 1.5f;
    static constexpr std::string_view kAdPlacement = "FreeDiamonds";

    engine::Ref<engine::Text> textCountLeft;
    engine::Ref<engine::Text> textMenu;
    engine::Ref<engine::GameObject> groupCount;
    engine::Ref<engine::GameObject> fxShine;
    int countLeft = 0;

    static int getAvailableCount();

    void start() override;
    void onClick();
    void setCountLeft(int count);

    bool hasNotification() const override { return getAvailableCount() > 0; }
    bool isNotificationEnabled() const override { return true; }
    void refreshNotification() override {}

private:
    void onWatchAdSuccess();
};

}  // namespace game
