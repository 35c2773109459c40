#pragma once
// Turns the due steps of a timed reward into resource amount while the app runs. On focus and on resume
// (and at start) it grants what is due, then polls once a second of game time; while the resource is
// below full it waits for the next step and grants it. Every grant is recomputed from the wall clock and
// consumed from the timed reward, so a second recheck grants nothing twice.
#include "engine/core/Behaviour.h"
#include "src/core/registries/SingletonSlot.h"
#include "src/data/timed/TimedRewardId.h"

namespace game {

class MetaRecoverBase : public engine::Behaviour {
public:
    void start() override { recheckRecovery(); }
    void onApplicationFocus(bool focused) override {
        if (focused) recheckRecovery();
    }
    void onApplicationPause(bool paused) override {
        if (!paused) recheckRecovery();
    }

protected:
    virtual bool isFull() const = 0;
    virtual int currentValue() const = 0;
    virtual int cap() const = 0;
    virtual int amountPerStep() const = 0;
    virtual TimedRewardId entry() const = 0;
    // Writes the granted value (saved) and redraws its counters.
    virtual void storeAndShow(int newValue) = 0;

private:
    void recheckRecovery();
    void claimAvailableSteps();
    void grantSteps(int n);
    engine::Routine checkToRecover();
};

// The newest live instance of a recovery component: a behaviour singleton under the last-wins rule.
template <class T>
class LatestInstance {
public:
    static T* instance() { return SingletonSlot<T>::instance(); }

protected:
    void registerInstance(T* self) { SingletonSlot<T>::claim(self, SingletonRule::LastWins); }
};

}  // namespace game
