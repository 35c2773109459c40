#include "src/ui/toast/Toast.h"

#include "engine/platform/Debug.h"
#include "src/core/services/GameServices.h"

namespace game {
namespace {
struct RecentToasts {
    std::deque<ToastMessage> list;
};
std::deque<ToastMessage>& messages() { return GameServices::current().get<RecentToasts>().list; }
}  // namespace

void Toast::show(const std::string& text, float seconds) {
    engine::Debug::log("Toast: " + text);
    auto& list = messages();
    list.push_back({text, seconds});
    while (list.size() > kKept) list.pop_front();
}

const std::deque<ToastMessage>& Toast::recent() { return messages(); }
void Toast::clearRecent() { messages().clear(); }

}  // namespace game
