#pragma once
// The diamonds of a farewell: they fly to the run's diamond counter and are credited when they land, or
// at once when the run shows no flights.
namespace game {

class Player;

class RefundFlight {
public:
    RefundFlight() = delete;

    static void fly(int diamonds, Player* player);
};

}  // namespace game
