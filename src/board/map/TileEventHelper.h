#pragma once
// The texts of the tile events and the small per-event answers their windows ask for.
#include <string>
#include <vector>

#include "src/core/events/TileEvent.h"

namespace game {

class TileEventHelper {
public:
    TileEventHelper() = delete;

    // Empty for None and any value outside Empty ... RacingDice.
    static std::string getNameTile(TileEvent tileEvent);
    static std::string getDescriptionTile(TileEvent tileEvent);
    // What the statue of fortune may offer, in order.
    static std::vector<TileEvent> getTileEventCanInStatueOfFortune() {
        return {TileEvent::Coin, TileEvent::Crock, TileEvent::Treasure1};
    }
    static int getEnemyCountBattle(TileEvent) { return 1; }
};

}  // namespace game
