#pragma once
// Made-up display names for the players a run shows beside the player.
#include <string>
#include <vector>

namespace game {

class RandomUserNames {
public:
    static const std::vector<std::string>& stockNames();
    // One stock name drawn uniformly, then lower-cased with probability one half (two draws).
    static std::string getRandomUserName();
};

}  // namespace game
