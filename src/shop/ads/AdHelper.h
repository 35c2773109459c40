#pragma once
// Rewarded ads for a feature's item id: the grant belongs in onSuccess alone. When no ad is ready a short
// toast says so and neither action runs; an ad that ends without its reward runs onFailed (may be empty).
#include <functional>
#include <string>

namespace game {

class AdHelper {
public:
    AdHelper() = delete;

    static constexpr float kToastSeconds = 1.5f;

    static void showRewardedVideoValidated(const std::string& itemId, std::function<void()> onSuccess,
                                           std::function<void()> onFailed);
};

}  // namespace game
