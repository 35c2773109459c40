/*
 * Brings the game up from one persistent object. Its first activation registers it, applies the
 * platform settings and initializes the data modules, all inside onEnable. Two routines carry on
 * over the following frames: one does the late init and then declares completion, the other runs
 * the service steps. Neither waits for the other, so completion does not mean that the service
 * steps are done. Callbacks handed in before completion wait in a queue that completion empties.
 */
#include "src/core/startup/InitScript.h"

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
#include "src/core/utils/CommonUtils.h"
#include "src/data/dungeons/DungeonHelper.h"
#include "src/data/equipment/EquipmentHelper.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/quests/QuestHelper.h"
#include "src/data/relics/RelicHelper.h"
#include "src/data/resources/BossHuntTicketResource.h"
#include "src/data/resources/ChallengeGorgeTicketResource.h"
#include "src/data/resources/DarkMazeTicketResource.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/resources/FreeAdTicketResource.h"
#include "src/data/resources/GoldResource.h"
#include "src/data/resources/GoldenKeyResource.h"
#include "src/data/resources/MagicRuneResource.h"
#include "src/data/resources/NormalRelicChestKeyResource.h"
#include "src/data/resources/RaidTicketResource.h"
#include "src/data/resources/RedBeanResource.h"
#include "src/data/resources/SpecialRelicChestKeyResource.h"
#include "src/data/resources/StaminaHelper.h"
#include "src/data/resources/TimeRuneResource.h"
#include "src/data/settings/GameSettings.h"
#include "src/data/settings/UserAccount.h"
#include "src/data/stages/StageHelper.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/sdk/FirebaseHelper.h"
#include "src/shop/ads/AdManager.h"
#include "src/shop/pass/BattlePassHelper.h"

namespace game {
namespace {

engine::Ref<InitScript>& registered() {
    static engine::Ref<InitScript> ref;
    return ref;
}

// One start-up step: an exception is logged with what failed, and start-up goes on with the next step.
template <class F>
void runGuarded(const char* what, int index, F&& step) {
    try {
        step();
    } catch (...) {
        std::string line = std::string("start-up: ") + what;
        // Callers pass a zero-based index and the log counts from one, so index 16 of the default
        // modules reads "init of module 17", matching the numbers in defaultModules. A negative
        // index marks a step that has no number.
        if (index >= 0) line += " " + std::to_string(index + 1);
        engine::Debug::logError(line + " failed; start-up goes on");
        engine::Debug::logException(std::current_exception());
    }
}

}  // namespace

InitScript::InitScript() : modules_(defaultModules()) {}

// The modules are raw pointers that this object never frees, so they must outlive it. Absent
// serviceSteps select the default steps, while a present but empty list means that no service step
// runs.
InitScript::InitScript(std::vector<IHelperInit*> modules, std::optional<std::vector<ServiceStep>> serviceSteps)
    : modules_(std::move(modules)), serviceSteps_(std::move(serviceSteps)) {}

InitScript* InitScript::instance() { return registered().get(); }

// The start-up order of the data modules. The modules marked "joins here" take their place in the list as
// they are built; until then the ones around them keep their relative order.
std::vector<IHelperInit*> InitScript::defaultModules() {
    // init and lateInit both walk the list in this order, so moving an entry changes when it runs
    // in both passes as well as its number in the log.
    return {
        &DiamondResource::instance(),               // 1
        &GoldResource::instance(),                  // 2
        &FreeAdTicketResource::instance(),          // 3
        &GoldenKeyResource::instance(),             // 4
        &MagicRuneResource::instance(),             // 5
        &TimeRuneResource::instance(),              // 6
        &RaidTicketResource::instance(),            // 7
        &ChallengeGorgeTicketResource::instance(),  // 8
        &DarkMazeTicketResource::instance(),        // 9
        &BossHuntTicketResource::instance(),        // 10
        &HeroHelper::instance(),   // 11
        &RelicHelper::instance(),  // 12
        &RedBeanResource::instance(),  // 13
        &DungeonHelper::instance(),  // 14
        &QuestHelper::instance(),      // 15
        &EquipmentHelper::instance(),  // 16
        &StageHelper::instance(),      // 17
        &NormalRelicChestKeyResource::instance(),   // 18
        &SpecialRelicChestKeyResource::instance(),  // 19
    };
}

std::vector<InitScript::ServiceStep> InitScript::defaultServiceSteps() {
    return {&InitScript::initializeRemoteStorage, [] {}};
}

void InitScript::initializeRemoteStorage() { FirebaseHelper::init(); }

void InitScript::onEnable() {
    // onEnable runs again whenever the object is reactivated; the flag limits start-up to the
    // first time.
    if (activated_) return;
    activated_ = true;
    engine::Ref<InitScript>& slot = registered();
    // A second start-up object removes itself here, before it can touch the settings or initialize
    // the modules again. The slot is a weak handle and reads empty once its object is destroyed,
    // so a later start-up object can then take over.
    if (slot && slot.get() != this) {
        engine::Object::destroy(gameObject());
        return;
    }
    // Registered before anything else: module init reads the development switches through instance().
    slot = this;
    // Applied to the root, since the object may sit below a parent; the routines started below
    // have to survive scene loads.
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
    for (std::size_t i = 0; i < modules_.size(); ++i)
        runGuarded("init of module", static_cast<int>(i), [&] { modules_[i]->init(); });
    // Started after the loop, so each module's init has been tried before the first lateInit runs.
    startRoutine(delayedLateInit(this));
}

engine::Routine InitScript::delayedLateInit(InitScript* self) {
    // Late init comes one frame after the modules' init and completion one frame after that: with
    // onEnable in frame 10, lateInit runs in frame 11 and the queued callbacks in frame 12.
    co_await engine::nextFrame();
    runGuarded("AdManager.startupInit", -1, [] { AdManager::instance()->startupInit(); });
    runGuarded("TimedRewardLimits.lateInit", -1, [] { TimedRewardLimits::lateInit(); });
    runGuarded("SpellHelper.lateInit", -1, [] { SpellHelper::lateInit(); });
    for (std::size_t i = 0; i < self->modules_.size(); ++i)
        runGuarded("lateInit of module", static_cast<int>(i), [self, i] { self->modules_[i]->lateInit(); });
    co_await engine::nextFrame();
    self->completeInitialization();
}

void InitScript::completeInitialization() {
    // Set before the queue is released, because waitForInitializationComplete uses the queue only
    // while this flag is false. The queue is gone after the reset below, so this method must run
    // only once.
    isInitializationComplete_ = true;
    // Taken out first: a queued callback that asks again runs at once, and nothing joins the list being walked.
    std::vector<std::function<void()>> callbacks = std::move(*pendingCallbacks);
    pendingCallbacks.reset();
    for (std::size_t i = 0; i < callbacks.size(); ++i)
        if (callbacks[i]) runGuarded("queued callback", static_cast<int>(i), callbacks[i]);
}

void InitScript::waitForInitializationComplete(std::function<void()> callback) {
    if (!isInitializationComplete_) {
        pendingCallbacks->push_back(std::move(callback));
        return;
    }
    // Runs unguarded in the caller's own call, so an exception reaches the caller instead of the
    // log, unlike one from a queued callback.
    if (callback) callback();
}

// The steps are taken by value, so the routine owns them across its suspensions; the list built in
// onEnable may be a temporary.
engine::Routine InitScript::thirdPartiesInitialize(std::vector<ServiceStep> steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Waiting before each step gives every step a frame of its own: started in frame 10, the
        // first runs in frame 11 and the second in frame 12.
        co_await engine::nextFrame();
        runGuarded("service step", static_cast<int>(i), steps[i]);
    }
}

}  // namespace game
