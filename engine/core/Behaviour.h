#pragma once
// A component with an enabled flag and the life-cycle hooks. Hook order (pinned by LifeCycleTest):
//   awake       once, when the object is first active in the hierarchy (an object made inactive wakes
//               at its first activation); before any other hook
//   onEnable    right after awake, and at every later activation (enabled and active in the hierarchy)
//   start       once, before the first update, at the latest on the next frame
//   update, lateUpdate   every frame while enabled and active, once started
//   onDisable   at every deactivation, and before onDestroy
//   onDestroy   once, when destroyed, if awake ran
// Activation walks a subtree parent first in child order, components in order; destruction runs
// children first.
#include <concepts>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {

class Collider2D;

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy, and not destroyed.
    // Also true inside awake of an enabled behaviour, which runs just before it joins the live list.
    bool isActiveAndEnabled() const { return live_ || (awakening_ && enabled_ && !isDestroyed()); }

    // Routines: the first step runs at once, inside the call. They end with this behaviour's
    // deactivation or destruction and are never resumed afterwards.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}
    virtual void onTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void onTriggerExit2D(Collider2D* /*other*/) {}

    // The frame hooks a type of behaviour has of its own, as flags: the frame calls no update or lateUpdate
    // that is still this class's empty one. A type counts as keeping the empty one only when looking the
    // name up finds this class's, so any class on the way that declares it, hides it or makes it
    // unreachable from here keeps it called.
    static constexpr std::uint8_t kOwnUpdate = 1, kOwnLateUpdate = 2;
    template <class T>
    static constexpr std::uint8_t frameHooksOf() {
        constexpr bool emptyUpdate = requires {
            { &T::update } -> std::same_as<void (Behaviour::*)()>;
        };
        constexpr bool emptyLateUpdate = requires {
            { &T::lateUpdate } -> std::same_as<void (Behaviour::*)()>;
        };
        return static_cast<std::uint8_t>((emptyUpdate ? 0 : kOwnUpdate) | (emptyLateUpdate ? 0 : kOwnLateUpdate));
    }

protected:
    Behaviour() { isBehaviour_ = true; }

private:
    friend class Engine;
    friend class GameObject;
    friend class RoutineScheduler;

    // Set by addComponent, before the behaviour first goes live.
    std::uint8_t frameHooks_ = kOwnUpdate | kOwnLateUpdate;

    bool enabled_ = true;
    bool awoken_ = false;
    bool awakening_ = false;
    bool live_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    int updateIndex_ = -1;
    int routineCount_ = 0;
};

inline Behaviour* Component::asBehaviour() { return isBehaviour_ ? static_cast<Behaviour*>(this) : nullptr; }
inline const Behaviour* Component::asBehaviour() const {
    return isBehaviour_ ? static_cast<const Behaviour*>(this) : nullptr;
}

}  // namespace engine
