#pragma once
// The single ad manager. It lives on its own object that survives scene switches, made on first access.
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

private:
    void initializeAds();

    bool initialized_ = false;
};

}  // namespace game
