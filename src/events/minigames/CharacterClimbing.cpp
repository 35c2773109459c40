/*
 * Picks one hero at random from the list, remembers its id and puts its figure under the
 * container, or under this object; an empty list changes nothing.
 */
#include "src/events/minigames/CharacterClimbing.h"

#include "engine/core/Random.h"
#include "src/events/minigames/MiniGameArt.h"

namespace game {

void CharacterClimbing::setData(const std::vector<std::shared_ptr<RHero>>& listHero) {
    if (listHero.empty()) return;
    heroId_ = listHero[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(listHero.size())))]->id();
    MiniGameArt::heroFigure(heroContainer ? heroContainer->transform() : transform(), heroId_, 110);
}

}  // namespace game
