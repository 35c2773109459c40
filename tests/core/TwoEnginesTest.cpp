// The engine is the only world: what one engine's game made is gone in the next engine of the process, and
// the singleton rules hold in every world.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/board/run/GameHelper.h"
#include "src/core/device/Device.h"
#include "src/core/events/EventManager.h"
#include "src/core/registries/InstanceStack.h"
#include "src/ui/popups/PopupSingleton.h"
#include "src/core/registries/SingletonBehaviour.h"
#include "src/core/registries/SingletonSlot.h"
#include "src/board/run/SessionRecorder.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/DataEvents.h"
#include "src/data/design/VibrationHelper.h"
#include "src/data/resources/GoldResource.h"
#include "src/data/resources/StaminaHelper.h"
#include "src/data/settings/GameSettings.h"
#include "src/data/settings/UserAccount.h"
#include "src/data/timed/SeasonRewardPeriod.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/data/membership/MembershipHelper.h"
#include "src/data/pass/BattlePassHelper.h"
#include "src/ui/toast/Toast.h"
#include "tests/core/DeviceFixture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using namespace game;

// Carries no data; the event tests only care whether it is delivered.
struct Ping {};

// Counts deliveries cumulatively and is never reset, so a check that may run twice compares
// against the count it read just before.
struct Hearer : IEventListener<Ping> {
    int heard = 0;
    void OnEvent(Ping) override { ++heard; }
};

class Solo : public SingletonBehaviour<Solo> {};
class Pop : public PopupSingleton<Pop> {};
class Stacked : public InstanceStack<Stacked> {};
// Has no singleton base of its own, so nothing but an explicit claim puts a Probe into
// SingletonSlot<Probe>.
class Probe : public engine::Behaviour {};

class TwoEngines : public coretest::DeviceFixture {
protected:
    // The first engine goes and a second one comes, over a fresh store, so nothing can come back from disk.
    void nextEngine() {
        // The reset must come first: a plain assignment would build the second engine while the
        // first was still alive, and the two worlds would overlap.
        engine_.reset();
        engine::PlayerPrefs::openInMemory();
        engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>(kFrame));
    }

    Hearer hearer;  // outlives both engines
};

// What one piece of state looks like when left, and when absent.
struct Trace {
    const char* what;
    // Puts the state into whichever engine is current.
    std::function<void()> leave;
    // True when the state reads as its default. It runs once in each engine, so a check with side
    // effects has to leave its own counters ready for the second run.
    std::function<bool()> absent;
};

// Each entry leaves something behind and knows how to tell that it is gone. One engine change then
// serves the whole table, so an entry must not disturb the state that another one checks.
TEST_F(TwoEngines, StateMadeInTheFirstLeavesNoTraceInTheSecond) {
    int requests = 0;
    const std::vector<Trace> traces = {
        {"event listener", [this] { EventManager::AddListener<Ping>(&hearer); },
         [this] {
             // In the first engine the listener hears the event and the count goes from 0 to 1. In
             // the second it must stay at 1, which a comparison with zero would report as a
             // failure.
             const int before = hearer.heard;
             EventManager::TriggerEvent(Ping{});
             return hearer.heard == before && !EventManager::hasEntry<Ping>();
         }},
        {"data-module request listener",
         [&requests] { DataEvents::listen<BuyStaminaPopupRequest>([&requests](const auto&) { ++requests; }); },
         [&requests] {
             // Raising the request is the only probe used here. The counter goes back to zero
             // afterwards, otherwise the hit from the first engine would still show in the second.
             DataEvents::showPopupBuyStamina();
             const bool none = requests == 0;
             requests = 0;
             return none;
         }},
        {"behaviour singleton", [] { GameObject::create("Solo")->addComponent<Solo>(); },
         [] { return Solo::instance() == nullptr; }},
        {"popup singleton", [] { GameObject::create("Pop")->addComponent<Pop>(); },
         [] { return Pop::instance() == nullptr; }},
        {"instance stack", [] { GameObject::create("Stacked")->addComponent<Stacked>(); },
         [] { return Stacked::instance() == nullptr && Stacked::listed().empty(); }},
        {"data helper",
         [] {
             GoldResource::instance().init();
             // 70 differs from the default of 0. The check also wants the preference key to be
             // null again, so a helper that dropped its value but stayed initialised would fail.
             GoldResource::setValue(70, false);
         },
         [] { return GoldResource::value() == 0 && GoldResource::instance().mPrefKey() == nullptr; }},
        {"toast", [] { Toast::raise("left behind", 1); }, [] { return Toast::recent().empty(); }},
        {"device profile", [] { Device::setScreenOrientation(engine::ScreenOrientation::LandscapeLeft); },
         [] {
             // The parts are joined by &&, so one surviving value is enough to make the profile
             // count as present; all four must be back at their defaults in the second engine.
             return Device::screenOrientation() == engine::ScreenOrientation{} && Device::screenWidth() == 0 &&
                    Device::expandedWidth() == 0 && Device::orientedDesignAspect() == 0;
         }},
        {"settings",
         [] {
             GameSettings::init();
             // 0.25 is chosen to differ from the default volume of 1 that the check expects once
             // the settings are gone.
             GameSettings::setSoundFxVolume(0.25f);
         },
         [] { return GameSettings::soundFx() == 1 && GameSettings::uuid() == 0 && GameSettings::sessionCount() == 0; }},
        {"haptics switch", [] { VibrationHelper::setHapticEnabled(false); },
         [] { return VibrationHelper::isHapticEnabled(); }},
        {"stage id", [] { GameHelper::setStageId(7); }, [] { return GameHelper::stageId() == 0; }},
        {"stamina", [] { StaminaHelper::init(); }, [] { return StaminaHelper::stamina() == 0; }},
        {"battle-pass level", [] { BattlePassHelper::setXp(5000); },
         [] { return BattlePassHelper::currentLevel() == 1; }},
        {"memberships", [] { MembershipHelper::setMemberships({{"gold", 10, [] { return true; }}}); },
         [] { return MembershipHelper::getStaminaLimitBonus() == 0; }},
        {"main user", [] { UserAccount::initMainUser(); }, [] { return UserAccount::mainUser() == nullptr; }},
        {"timed-reward registry",
         [] {
             // Adds one reward on top of the built-in ones, so the registry outgrows the built-in
             // list. Comparing the two sizes, not a literal, keeps the check valid when built-in
             // rewards are added or removed.
             TimedRewardLimits::lateInit({TimedRewardInfo(TimedRewardId::QdWatchAds, TimedStyle::FixedHour, 0, 4, TimedCycle::Daily)});
         },
         [] { return TimedRewardLimits::registry().size() == TimedRewardLimits::builtInRewards().size(); }},
        {"season rewards", [] { SeasonRewardPeriod::listSeasonReward().push_back({TimedRewardId::Gold1, 1, 1}); },
         [] { return SeasonRewardPeriod::listSeasonReward().empty(); }},
    };

    for (const Trace& t : traces) {
        t.leave();
        // Guards the second loop: a check that returned true even with the state in place would
        // pass there without proving anything.
        EXPECT_FALSE(t.absent()) << t.what << ": the first engine holds it";
    }
    nextEngine();
    for (const Trace& t : traces) EXPECT_TRUE(t.absent()) << t.what;
}

// The engine changes before any time is stepped, so the first callback is still pending when its
// engine goes.
TEST_F(TwoEngines, ACallbackScheduledInTheFirstNeverRunsInTheSecond) {
    bool first = false, second = false;
    CommonUtils::scheduledCallback(0.05f, [&first] { first = true; });
    nextEngine();
    CommonUtils::scheduledCallback(0.05f, [&second] { second = true; });
    // Four times the 0.05 s delay, so a first callback that had survived the change would have
    // fired by now as well.
    stepSeconds(0.2);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second) << "the second engine makes its own host";
}

// Covers the teardown order in which the engine goes before its listeners: freeing, unlistening,
// removing and triggering all have to be harmless without one.
TEST_F(TwoEngines, ListenersFreedWithNoEngineLeftHaveNothingToLeave) {
    auto late = std::make_unique<Hearer>();
    EventManager::AddListener<Ping>(late.get());
    // The id is kept because it is used again after the engine that issued it is gone.
    const DataEvents::ListenerId id = DataEvents::listen<BuyStaminaPopupRequest>([](const auto&) {});
    engine_.reset();
    late.reset();
    DataEvents::unlisten<BuyStaminaPopupRequest>(id);
    // The fixture's hearer was never added, so this also covers removing an unknown listener.
    EventManager::RemoveListener<Ping>(&hearer);
    EventManager::TriggerEvent(Ping{});
    EXPECT_EQ(hearer.heard, 0);
    EXPECT_FALSE(EventManager::hasEntry<Ping>());
    // Puts an engine back into the fixture before the test body ends.
    nextEngine();
}

// How a second candidate fares against a registered first one, and what a destroyed instance reads as.
struct Rule {
    const char* what;
    std::function<engine::Behaviour*(const char* name)> make;  // a candidate, offered as its type does
    // Looked up afresh at each step, since the answer changes as candidates come and go.
    std::function<engine::Behaviour*()> instance;
    // Which candidate the slot holds after both were offered: the second if true, the first if
    // false.
    bool secondWins;
    // Whether losing also costs the second candidate its GameObject. A loser may instead live on
    // unregistered, as under plain first wins.
    bool secondDestroyed;
};

// Claims the slot directly, without any singleton base class. The rule is a template parameter, so
// each instantiation has the plain signature that Rule::make expects.
template <SingletonRule R>
engine::Behaviour* slotCandidate(const char* name) {
    auto* probe = GameObject::create(name)->addComponent<Probe>();
    SingletonSlot<Probe>::claim(probe, R);
    return probe;
}

// Builds the object inactive, sets the persistence flag and only then activates it, so the
// component already sees its final flag when it wakes. With an active object the flag would come
// too late to affect the claim.
template <class T>
engine::Behaviour* woken(const char* name, bool persistent = false) {
    GameObject* go = GameObject::create(name);
    go->setActive(false);
    T* t = go->addComponent<T>();
    // Types without an isPersistence member skip the assignment at compile time, which lets one
    // helper serve all the singleton kinds; for them the persistent argument has no effect.
    if constexpr (requires { t->isPersistence; }) t->isPersistence = persistent;
    go->setActive(true);
    return t;
}

TEST_F(TwoEngines, SingletonRules) {
    const std::vector<Rule> rules = {
        {"slot, last wins", slotCandidate<SingletonRule::LastWins>, [] { return SingletonSlot<Probe>::instance(); }, true, false},
        {"slot, first wins", slotCandidate<SingletonRule::FirstWins>, [] { return SingletonSlot<Probe>::instance(); }, false, false},
        {"slot, first wins and destroys", slotCandidate<SingletonRule::FirstWinsDestroy>,
         [] { return SingletonSlot<Probe>::instance(); }, false, true},
        {"SingletonBehaviour", [](const char* n) { return woken<Solo>(n); }, [] { return Solo::instance(); }, true, false},
        {"persistent SingletonBehaviour", [](const char* n) { return woken<Solo>(n, true); }, [] { return Solo::instance(); },
         false, true},
        {"PopupSingleton", [](const char* n) { return woken<Pop>(n); }, [] { return Pop::instance(); }, true, false},
        {"SessionRecorder", [](const char* n) { return woken<SessionRecorder>(n); },
         [] { return SessionRecorder::instance(); }, false, false},
    };
    for (const Rule& r : rules) {
        // Several rows share a slot: three use Probe and two use Solo. A new engine per row keeps
        // one row's winner from meeting the next row's first candidate.
        nextEngine();
        SCOPED_TRACE(r.what);
        EXPECT_EQ(r.instance(), nullptr);
        engine::Behaviour* first = r.make("First");
        EXPECT_EQ(r.instance(), first);
        // Held as a Ref because it reads as empty once the object is destroyed, whereas a raw
        // pointer would tell nothing.
        const Ref<GameObject> firstObject(first->gameObject());
        engine::Behaviour* second = r.make("Second");
        const Ref<GameObject> secondObject(second->gameObject());
        EXPECT_EQ(r.instance(), r.secondWins ? second : first);
        EXPECT_TRUE(firstObject) << "the first is never destroyed";
        // No frame is stepped after the second claim, so a destroyed loser has to read as gone at
        // once.
        EXPECT_EQ(!secondObject, r.secondDestroyed);

        // Under last wins this is the second candidate, under first wins the first, so the
        // destroyed object is the registered one in each row.
        engine::Behaviour* winner = r.instance();
        engine::Object::destroy(winner->gameObject());
        // Where both candidates were alive, the other one still is. It is not promoted, so the
        // slot reads null until a new candidate claims it.
        EXPECT_EQ(r.instance(), nullptr) << "a destroyed instance is never handed out";
        engine::Behaviour* third = r.make("Third");
        EXPECT_EQ(r.instance(), third) << "an empty slot takes the next candidate";
    }
}

}  // namespace
