#pragma once
// Short messages for the player. Until the UI framework draws them, a toast is logged and kept among
// the most recent ones of the running engine's world, which tests read.
#include <deque>
#include <string>

namespace game {

struct ToastMessage {
    std::string text;
    float seconds = 0;
};

class Toast {
public:
    static constexpr std::size_t kKept = 16;

    static void show(const std::string& text, float seconds);
    // Oldest first, at most kKept.
    static const std::deque<ToastMessage>& recent();
    static void clearRecent();
};

}  // namespace game
