/*
 * Keeps back key receivers in a list held by the current game services and, when an update sees
 * the key down, asks the last of them.
 */
#include "src/ui/popups/BackPressHandler.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "src/core/services/GameServices.h"

namespace game {
namespace {
struct BackPressStack {
    std::vector<BackPressListener*> list;
};
std::vector<BackPressListener*>& stack() { return GameServices::current().get<BackPressStack>().list; }
}  // namespace

void BackPressHandler::addListener(BackPressListener* listener) {
    auto& list = stack();
    if (!listener || std::find(list.begin(), list.end(), listener) != list.end()) return;
    list.push_back(listener);
}

// With no services or no stack there is nothing to remove, and the call does nothing.
void BackPressHandler::removeListener(BackPressListener* listener) {
    GameServices* services = GameServices::find();
    BackPressStack* held = services ? services->peek<BackPressStack>() : nullptr;
    if (held) std::erase(held->list, listener);
}

const std::vector<BackPressListener*>& BackPressHandler::listeners() { return stack(); }

void BackPressHandler::dispatch() {
    auto& list = stack();
    if (list.empty()) return;
    // The receiver may remove itself or others while it answers, so the list is checked again
    // before the pop.
    if (list.back()->onBackPress() == BACK_PRESS_ENABLED && !list.empty()) list.pop_back();
}

void BackPressHandler::update() {
    if (engine::Input::backKeyDown()) dispatch();
}

}  // namespace game
