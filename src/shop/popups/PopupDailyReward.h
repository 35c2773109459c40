#pragma once
// The seven-day login calendar. Once a local calendar day the next day of the cycle is claimed, plainly or
// doubled after an ad. It counts claims, not dates: a missed day changes nothing, and the eighth claim is
// day 1 again. A claim is refused unless today's is waiting, whatever the buttons show.
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "src/data/design/RewardRecords.h"
#include "src/shop/popups/ILvDailyReward.h"
#include "src/ui/popups/Popup.h"

namespace game {

class PopupDailyReward : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupDailyReward";
    static constexpr std::string_view kTemplateName = "PopupDailyReward";
    static constexpr std::string_view kAdPlacement = "DailyRewardX2";
    static constexpr int kDays = 7;

    engine::Ref<engine::Button> buttonAdx2;
    engine::Ref<engine::Button> buttonGet;
    std::vector<engine::Ref<ILvDailyReward>> listItemDailyReward;

    // Day 1 first.
    static const std::vector<std::vector<PackageItem>>& listReward();
    static bool isClaimWaiting();

    void Open() override;
    void refreshDays();
    void onClickButtonGet() { claimTheReward(1); }
    void onClickButtonGetX2();
    // False, with nothing changed, when today's claim is not waiting.
    bool claimTheReward(int multiply);
    void onWatchAdSuccess();
    // The claim itself, which an ad that ends after the window has gone still pays: the day claimed
    // (0 for day 1), or none when today's claim is not waiting.
    static std::optional<int> grantDay(int multiply);

private:
    static void queueRemoveAdOffer();
};

}  // namespace game
