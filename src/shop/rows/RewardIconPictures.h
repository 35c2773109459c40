#pragma once
// The pictures reward icons take from the design data: a relic's or hero's own, a grade's frame, a
// profession's stone. Each call leaves an image as it is when there is nothing to show.
#include "engine/ui/Image.h"
#include "src/data/design/RewardRecords.h"

namespace game {

class RewardIconPictures {
public:
    RewardIconPictures() = delete;

    // False when no relic has the id.
    static bool showRelic(int relicId, engine::Image* icon, engine::Image* frame);
    static bool showHero(int heroId, engine::Image* icon, engine::Image* frame);
    static bool showStone(int professionValue, engine::Image* icon);
};

}  // namespace game
