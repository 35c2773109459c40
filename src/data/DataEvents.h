#pragma once
// Where the data modules meet the rest of the game: the events they raise, the counter widgets they ask
// to redraw and the windows they ask for. Until the event bus and the UI framework are connected, each
// is a local list of observers, called in registration order.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace game {

// Event payloads raised by the data modules.
struct StaminaUpdatedEvent {};
struct RaidTicketUpdatedEvent {};
struct UpdateSoundFxVolumeEvent {};
struct UpdateMusicVolumeEvent {};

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

    static void raiseStaminaUpdated() { raise(StaminaUpdatedEvent{}); }
    static void raiseRaidTicketUpdated() { raise(RaidTicketUpdatedEvent{}); }
    static void raiseUpdateSoundFxVolume() { raise(UpdateSoundFxVolumeEvent{}); }
    static void raiseUpdateMusicVolume() { raise(UpdateMusicVolumeEvent{}); }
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
