#pragma once
// The level preview of the selected relic: a level and the effect the relic has at it.
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"
#include "src/data/design/PersistenceAsset.h"

namespace game {

class UiLobbyRelicStat : public engine::Behaviour {
public:
    engine::Text* textEffect = nullptr;
    engine::Text* textLevel = nullptr;

    int level() const { return level_; }
    void simulate(const RelicAsset& relic, int level);

private:
    int level_ = 0;
};

}  // namespace game
