#pragma once
// Opens the window of a tile event through the popup factory, as one step of the in-run popup queue. The
// event's callback runs when its window has finished; a window the factory cannot build yet (the factory
// reports it) finishes the event at once, so the board never waits on a window that will not come.
#include <functional>
#include <string_view>

namespace game {

class TileEventOpener {
public:
    TileEventOpener() = delete;

    // Queued without pausing and without a showing condition. callback may be empty.
    static void queue(std::string_view popupClass, std::function<void()> callback);
};

}  // namespace game
