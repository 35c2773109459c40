#pragma once
// The ad gate every reward-for-an-ad goes through. A free ad ticket pays at once; otherwise a rewarded ad
// of the native SDK is shown when one is ready, and its outcome arrives on a later frame. With no ad ready
// a toast says so and neither action runs, so the caller's window stays as it was and usable.
//
//     AdHelper::showRewardedVideoValidated("RescueRetry", [] { ... }, [] { ... });
#include <functional>
#include <string>

namespace game {

class AdHelper {
public:
    AdHelper() = delete;

    static constexpr float kToastSeconds = 1.5f;

    // Either action may be empty; at most one of them runs, once.
    static void showRewardedVideoValidated(const std::string& itemId, std::function<void()> onSuccess,
                                           std::function<void()> onFailed);
};

}  // namespace game
