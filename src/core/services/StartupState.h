#pragma once
// What the start-up object tells the levels below it: the development switches, whether start-up has
// completed, and a persistent host for routines that must outlive a scene switch. The start-up object
// derives from it and registers under this type, so helpers and services ask here without knowing what
// brings the game up.
#include <functional>

#include "engine/core/Behaviour.h"

namespace game {

class StartupState : public engine::Behaviour {
public:
    // Null until the first start-up object becomes active, and again once it is destroyed.
    static StartupState* instance();

    bool skipAllAds = false;
    bool unlockAllHeroes = false;
    bool unlockAllRelics = false;
    bool unlockAllStages = false;

    virtual bool isInitializationComplete() const = 0;
    // Before completion: queued (an empty callback too, skipped when the queue runs). After: called at once.
    virtual void waitForInitializationComplete(std::function<void()> callback) = 0;
};

}  // namespace game
