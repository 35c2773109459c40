#pragma once
// Where the data modules meet the rest of the game: the events they raise go through the event bus; the
// counter widgets they ask to redraw and the windows they ask for are observer lists that the UI framework
// listens to, called in registration order.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"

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
    using ListenerId = std::uint64_t;

    template <class E>
    static ListenerId listen(std::function<void(const E&)> listener) {
        auto& list = listeners<E>();
        list.emplace_back(++nextId(), std::move(listener));
        return list.back().first;
    }
    template <class E>
    static void unlisten(ListenerId id) {
        auto& list = listeners<E>();
        list.erase(std::remove_if(list.begin(), list.end(), [id](const auto& entry) { return entry.first == id; }), list.end());
    }
    template <class E>
    static void raise(const E& event) {
        // A copy, so that a listener may unlisten while it runs.
        const auto list = listeners<E>();
        for (const auto& entry : list) entry.second(event);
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
    template <class E>
    static std::vector<std::pair<ListenerId, std::function<void(const E&)>>>& listeners() {
        static std::vector<std::pair<ListenerId, std::function<void(const E&)>>> list;
        return list;
    }
    static ListenerId& nextId() {
        static ListenerId id = 0;
        return id;
    }
};

}  // namespace game
