#pragma once
// The single ad manager. It lives on its own object that survives scene switches, made on first access.
#include <functional>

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

    // No ad network is connected yet: only the start-up object's skip mode has a rewarded ad ready.
    bool isRewardedAdReady() const;
    // In skip mode the reward is delivered on the next frame; with no ad ready the callback never runs.
    void showRewardedVideo(std::function<void(bool)> callback);

private:
    void initializeAds();

    bool initialized_ = false;
};

}  // namespace game
