#pragma once
// Routes the back key to exactly one receiver: the newest one on the stack. The stack belongs to the running
// engine's world; a receiver removes itself before it dies (Popup does in its disable hook), so the stack
// never holds a dead one. Exactly one active handler component must exist for the key to work.
#include <vector>

#include "engine/core/Behaviour.h"
#include "src/ui/popups/BackPressListener.h"

namespace game {

class BackPressHandler : public engine::Behaviour {
public:
    static constexpr bool BACK_PRESS_ENABLED = true;
    static constexpr bool BACK_PRESS_DISABLED = false;

    // Appended as the new top unless already listed (then it keeps its place).
    static void addListener(BackPressListener* listener);
    static void removeListener(BackPressListener* listener);
    // Oldest first, top last.
    static const std::vector<BackPressListener*>& listeners();
    // What a back-key press does: asks the top; a true answer removes the entry that is then on top.
    static void dispatch();

    void update() override;
};

}  // namespace game
