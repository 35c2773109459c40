#pragma once
// The single ad manager. It lives on its own object that survives scene switches, made on first access.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class AdManager : public engine::Behaviour {
public:
    static constexpr float kStartupDelaySeconds = 0.1f;

    static AdManager* instance();

    // Schedules the one-time ad initialisation 0.1 s later and returns at once; the initialisation runs
    // once however often it is scheduled.
    void startupInit();
    bool isInitialized() const { return initialized_; }

    // What plays a rewarded ad: the ad network's side, set once it is connected. It answers once, true when
    // the ad paid its reward. Without one no ad is ever ready.
    using RewardedAdPlayer = std::function<void(const std::string& itemId, std::function<void(bool rewarded)> onResult)>;
    void setRewardedAdPlayer(RewardedAdPlayer player) { rewardedAdPlayer_ = std::move(player); }
    bool isRewardedVideoReady() const { return static_cast<bool>(rewardedAdPlayer_); }
    // False, with nothing played, when no ad is ready.
    bool showRewardedVideo(const std::string& itemId, std::function<void(bool rewarded)> onResult);

private:
    void initializeAds();

    bool initialized_ = false;
    RewardedAdPlayer rewardedAdPlayer_;
};

}  // namespace game
