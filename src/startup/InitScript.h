#pragma once
// The start-up object: it sits in the first scene, survives every scene switch and brings the game up in a
// fixed order over three frames (platform settings and every module's init on the first, the ad manager's
// start-up and every module's lateInit on the next, completion and the queued callbacks on the third).
// It is also the persistent host of static services' routines, and holds the development switches.
//
// A step that throws (a module's init or lateInit, the ad start-up, a queued callback, a service step) is
// logged and skipped: start-up always completes, so nothing that waits for it is left waiting for ever.
#include <functional>
#include <optional>
#include <vector>

#include "src/core/services/StartupState.h"
#include "src/data/keys/IHelperInit.h"

namespace game {

class InitScript : public StartupState {
public:
    using ServiceStep = std::function<void()>;

    static constexpr int kTargetFrameRate = 120;
    static constexpr int kTweenCapacity = 1000;
    static constexpr int kSequenceCapacity = 200;

    // The start-up module list, in start-up order.
    InitScript();
    // Tests give their own modules and service steps.
    explicit InitScript(std::vector<IHelperInit*> modules, std::optional<std::vector<ServiceStep>> serviceSteps = {});

    // Empty until the first start-up object becomes active.
    static InitScript* instance();

    bool isInitializationComplete() const override { return isInitializationComplete_; }
    void waitForInitializationComplete(std::function<void()> callback) override;
    const std::vector<IHelperInit*>& modules() const { return modules_; }

    void onEnable() override;

private:
    static std::vector<IHelperInit*> defaultModules();
    static std::vector<ServiceStep> defaultServiceSteps();
    static engine::Routine delayedLateInit(InitScript* self);
    static engine::Routine thirdPartiesInitialize(std::vector<ServiceStep> steps);
    static void initializeRemoteStorage();

    void applyPlatformSettings();
    void initializeModules();
    void completeInitialization();

    std::vector<IHelperInit*> modules_;
    std::optional<std::vector<ServiceStep>> serviceSteps_;
    std::optional<std::vector<std::function<void()>>> pendingCallbacks{std::in_place};
    bool isInitializationComplete_ = false;
    bool activated_ = false;
};

}  // namespace game
