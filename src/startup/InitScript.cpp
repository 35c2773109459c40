/*
 * Brings the game up once, in stages spread over frames. The first activation claims the
 * StartupState slot, applies platform settings, runs every module's init and starts two routines:
 * one does the late init and then releases the waiting callbacks, the other runs the service
 * steps. Each step after the platform settings is guarded, so a failing one is logged and the rest
 * still run. Completion therefore means that the steps were attempted, not that they succeeded.
 */
#include "src/startup/InitScript.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Tweens.h"
#include "src/board/run/SpellHelper.h"
#include "src/core/device/Device.h"
#include "src/core/registries/SingletonSlot.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/resources/StaminaHelper.h"
#include "src/data/settings/GameSettings.h"
#include "src/data/settings/UserAccount.h"
#include "src/data/stages/StageHelper.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/sdk/files/FirebaseHelper.h"
#include "src/shop/ads/AdManager.h"
#include "src/data/pass/BattlePassHelper.h"
#include "src/startup/StartupModules.h"

namespace game {
namespace {

// One start-up step: an exception is logged with what failed, and start-up goes on with the next step.
template <class F>
void runGuarded(const char* what, int index, F&& step) {
    try {
        step();
    } catch (...) {
        std::string line = std::string("start-up: ") + what;
        // Callers count from 0 and the log from 1, so index 0 reads "init of module 1". A negative
        // index marks a step that has no number.
        if (index >= 0) line += " " + std::to_string(index + 1);
        engine::Debug::logError(line + " failed; start-up goes on");
        engine::Debug::logException(std::current_exception());
    }
}

}  // namespace

InitScript::InitScript() : modules_(defaultModules()) {}

// Leaving serviceSteps unset selects the default steps at activation, while an empty vector means
// no service steps at all.
InitScript::InitScript(std::vector<IHelperInit*> modules, std::optional<std::vector<ServiceStep>> serviceSteps)
    : modules_(std::move(modules)), serviceSteps_(std::move(serviceSteps)) {}

// Only the start-up object claims the slot of StartupState.
InitScript* InitScript::instance() { return static_cast<InitScript*>(StartupState::instance()); }

std::vector<IHelperInit*> InitScript::defaultModules() { return startupModules(); }

std::vector<InitScript::ServiceStep> InitScript::defaultServiceSteps() {
    return {&InitScript::initializeRemoteStorage, [] {}};
}

void InitScript::initializeRemoteStorage() { FirebaseHelper::init(); }

void InitScript::onEnable() {
    // onEnable comes with every activation, but start-up must happen once. The flag is set before
    // the claim, so an object that lost the slot does not try again when it is re-enabled.
    if (activated_) return;
    activated_ = true;
    // Registered before anything else: module init reads the development switches through instance().
    if (!SingletonSlot<StartupState>::claim(this, SingletonRule::FirstWinsDestroy)) return;
    engine::Object::dontDestroyOnLoad(transform()->root()->gameObject());
    CommonUtils::setRoutineHost(this);
    applyPlatformSettings();
    initializeModules();
    startRoutine(thirdPartiesInitialize(serviceSteps_ ? *serviceSteps_ : defaultServiceSteps()));
}

void InitScript::applyPlatformSettings() {
    engine::Application::setTargetFrameRate(kTargetFrameRate);
    engine::Application::setMultiTouchEnabled(false);
    engine::Screen::setSleepTimeout(engine::SleepTimeout::NeverSleep);
    engine::Tweens::init(kTweenCapacity, kSequenceCapacity);
    Device::setScreenOrientation(Device::designOrientation);
    engine::Debug::setEnabled(true);
}

void InitScript::initializeModules() {
    runGuarded("GameSettings.init", -1, [] { GameSettings::init(); });
    runGuarded("StaminaHelper.init", -1, [] { StaminaHelper::init(); });
    runGuarded("BattlePassHelper.init", -1, [] { BattlePassHelper::init(); });
    runGuarded("UserAccount.initMainUser", -1, [this] { UserAccount::initMainUser(unlockAllStages); });
    // Modules run in list order, and delayedLateInit later walks the same list, so a module may
    // rely in lateInit on every init having been attempted.
    for (std::size_t i = 0; i < modules_.size(); ++i)
        runGuarded("init of module", static_cast<int>(i), [&] { modules_[i]->init(); });
    startRoutine(delayedLateInit(this));
}

engine::Routine InitScript::delayedLateInit(InitScript* self) {
    co_await engine::nextFrame();
    runGuarded("AdManager.startupInit", -1, [] { AdManager::instance()->startupInit(); });
    runGuarded("TimedRewardLimits.lateInit", -1, [] { TimedRewardLimits::lateInit(); });
    runGuarded("SpellHelper.lateInit", -1, [] { SpellHelper::lateInit(); });
    for (std::size_t i = 0; i < self->modules_.size(); ++i)
        runGuarded("lateInit of module", static_cast<int>(i), [self, i] { self->modules_[i]->lateInit(); });
    // Completion waits one more frame, so queued callbacks run in a later frame than the last
    // lateInit.
    co_await engine::nextFrame();
    self->completeInitialization();
}

void InitScript::completeInitialization() {
    // Set before the queue is given up: from here on waitForInitializationComplete takes its
    // direct path and never touches pendingCallbacks, which is empty after the reset. The queue
    // can be drained only once for the same reason.
    isInitializationComplete_ = true;
    // Taken out first: a queued callback that asks again runs at once, and nothing joins the list being walked.
    std::vector<std::function<void()>> callbacks = std::move(*pendingCallbacks);
    pendingCallbacks.reset();
    for (std::size_t i = 0; i < callbacks.size(); ++i)
        if (callbacks[i]) runGuarded("queued callback", static_cast<int>(i), callbacks[i]);
}

void InitScript::waitForInitializationComplete(std::function<void()> callback) {
    if (!isInitializationComplete_) {
        // An empty callback may be queued; it is skipped when the queue is drained.
        pendingCallbacks->push_back(std::move(callback));
        return;
    }
    // Runs inside the caller and without runGuarded, so an exception here reaches the caller,
    // while one from a queued callback is only logged.
    if (callback) callback();
}

// The steps are taken by value so that the coroutine owns them across frames. It runs beside
// delayedLateInit and neither waits for the other, so completed initialization says nothing about
// the service steps.
engine::Routine InitScript::thirdPartiesInitialize(std::vector<ServiceStep> steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // One step per frame: the first runs a frame after activation, the second a frame later,
        // which keeps their cost from falling into a single frame.
        co_await engine::nextFrame();
        runGuarded("service step", static_cast<int>(i), steps[i]);
    }
}

}  // namespace game
