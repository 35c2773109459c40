#pragma once
// The lobby's start opens the chests still owed (OwedChestHelper): a session killed between a grant and its
// chest window finds them here. One step of the lobby's popup queue, after kDelaySeconds; the step ends when
// the chest window closes. Chests already being opened are left to their own window.
#include "engine/core/Behaviour.h"
#include "src/events/results/PopupOpenChest.h"

namespace game {

class MetaOpenOwedChests : public engine::Behaviour {
public:
    static constexpr float kDelaySeconds = 0.8f;

    void start() override;

    // Opens the first owed chest with the others handed over, unless a chest window is at work; null when
    // nothing was opened.
    static PopupOpenChest* openOwedChests();
    static bool isChestOpening();

private:
    void enqueue();
};

}  // namespace game
