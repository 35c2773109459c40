#pragma once
// Keeps the time online today for the free-ad-ticket offer: when the application quits it adds this
// run's part of today to the stored online seconds (or starts a new day with it).
#include "engine/core/Behaviour.h"

namespace game {

class FreeAdTicketBehaviour : public engine::Behaviour {
public:
    // The reward comes after this much time online in one day.
    static constexpr int kOnlineSecondsForReward = 30 * 60;

    void onApplicationQuit() override { storeOnlineTime(); }
    static void storeOnlineTime();
};

}  // namespace game
