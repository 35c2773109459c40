#pragma once
// The ad gate: every feature that pays for watching an ad asks here, never the ad manager. A held free
// ad ticket is spent first and pays at once; then an ad-free player is paid at once; only otherwise is a
// rewarded ad shown. With no ad ready the player is told so and neither action runs: the feature stays
// as it was. itemId names the caller's placement, for analytics.
#include <functional>
#include <string>

namespace game {

class AdHelper {
public:
    static constexpr float kToastSeconds = 1.5f;
    static constexpr const char* kTicketUsedText = "ads.ticketUsed";
    static constexpr const char* kNoAdText = "ads.noAd";

    AdHelper() = delete;

    static void showRewardedVideoValidated(const std::string& itemId, std::function<void()> onSuccess,
                                           std::function<void()> onFailed);
    static void showInterstitialAdValidated(std::function<void()> finishCallback);
    static void checkForShowingPopupRemoveAd(std::function<void()> finishCallback) {
        if (finishCallback) finishCallback();
    }

private:
    static void onRewardedResult(const std::string& itemId, bool rewarded, const std::function<void()>& onSuccess,
                                 const std::function<void()>& onFailed);
    static void toast(const char* key);
};

}  // namespace game
