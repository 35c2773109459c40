#pragma once
// The ad gate: every reward paid for an ad asks here. A held free ad ticket pays first, then the ad-free
// status; only otherwise is a rewarded ad asked of the AdManager. With no ad ready the player is told so
// and neither callback ever runs for that request.
#include <functional>
#include <string>

namespace game {

class AdHelper {
public:
    static constexpr float kToastSeconds = 1.5f;

    AdHelper() = delete;

    // itemId names the placement for analytics. The ticket and ad-free paths call onSuccess before this
    // returns; the ad path answers on a later frame.
    static void showRewardedVideoValidated(const std::string& itemId, std::function<void()> onSuccess,
                                           std::function<void()> onFailed);
    // The remove-ads offer that may follow an ad; completes at once.
    static void checkForShowingPopupRemoveAd(const std::function<void()>& finishCallback);
};

}  // namespace game
