#pragma once
// The run's player: its roster, its held magic cards and its in-run coins. Only what the board asks of it
// so far; the roster and card offers come with the rest of the run player.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "src/board/player/RHero.h"
#include "src/core/events/MagicCardBuffEntry.h"
#include "src/data/design/CardEnums.h"

namespace game {

class Player : public engine::Behaviour {
public:
    bool isMain = true;
    std::vector<std::unique_ptr<RHero>> listHero;
    std::vector<MagicCardBuffEntry> listMagicCard;

    int coin() const { return coin_; }
    // A negative amount spends; the coins never go below 0.
    void updateCoin(int amount, bool notify);
    // The held card of that id, or null.
    const MagicCardBuffEntry* getMagicCard(MagicCardId id) const;
    // The card's first value at its star, 0 when not held.
    float getMagicCardFirstValue(MagicCardId id) const;

    RHero* addHero(const HeroAsset* heroAsset, int star);
    // Raises OnRemoveHero before the hero is freed.
    void onRemoveHero(RHero* hero);

    bool checkIsFirstGame() const;
    void playedFirstGame();

private:
    int coin_ = 0;
};

}  // namespace game
