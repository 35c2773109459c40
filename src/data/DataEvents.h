#pragma once
// Where the data modules meet the rest of the game: the events they raise go through the event bus; the
// counter widgets they ask to redraw and the windows they ask for are observer lists that the UI framework
// listens to, called in registration order under the engine's listener-list rule.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/ListenerList.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/services/GameServices.h"

namespace game {


// The counter widget classes whose refreshAll a module asks for.
enum class CounterWidget {
    UiResourceCoin,
    UiResourceCrystal,
    UiResourceDiamond,
    UiResourceRedBean,
    UiResourceGoldenKey,
    UiResourceMagicRune,
    UiResourceTimeRune,
    UiResourceFreeAdTicket,
    UiResourceMilestoneQuest,
    UiResourceNextLevel,
    UiResourceUndo,
    UiResourceChallengeGorgeDungeonTicket,
    UiResourceDarkMazeDungeonTicket,
    UiResourceTimeDungeonTicket,
    UiResourceRaidTicket,
    UiResourceStamina,
};

// Windows a module asks the global canvas for.
struct BuyStaminaPopupRequest {};

class DataEvents {
public:
    using ListenerId = engine::ListenerId;

    template <class E>
    static ListenerId listen(std::function<void(const E&)> listener) {
        return GameServices::current().get<Observers<E>>().list.add(std::move(listener));
    }
    // With no engine left there is nothing to leave.
    template <class E>
    static void unlisten(ListenerId id) {
        if (Observers<E>* observers = find<E>()) observers->list.remove(id);
    }
    template <class E>
    static void raise(const E& event) {
        if (Observers<E>* observers = find<E>()) observers->list.forEach([&event](const auto& f) { f(event); });
    }

    static void raiseStaminaUpdated() { EventManager::TriggerEvent(StaminaUpdatedEvent{}); }
    static void raiseRaidTicketUpdated() { EventManager::TriggerEvent(RaidTicketUpdatedEvent{}); }
    static void raiseUpdateSoundFxVolume() { EventManager::TriggerEvent(UpdateSoundFxVolumeEvent{}); }
    static void raiseUpdateMusicVolume() { EventManager::TriggerEvent(UpdateMusicVolumeEvent{}); }
    // InstanceStack<widget>.refreshAll().
    static void refreshAll(CounterWidget widget) { raise(widget); }
    // CanvasGlobal.showPopupBuyStamina().
    static void showPopupBuyStamina() { raise(BuyStaminaPopupRequest{}); }

private:
    // One observer list per request type, held by the running engine's world.
    template <class E>
    struct Observers {
        engine::ListenerList<std::function<void(const E&)>> list;
    };
    template <class E>
    static Observers<E>* find() {
        GameServices* services = GameServices::find();
        return services ? services->peek<Observers<E>>() : nullptr;
    }
};

}  // namespace game
