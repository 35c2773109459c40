#pragma once
// The time until the relic ad offer comes back.
#include "src/data/timed/ArtifactAdTimedValue.h"
#include "src/ui/resources/UiCountdownTimedReward.h"

namespace game {

class UiCountdownTimedArtifact : public UiCountdownTimedReward {
public:
    void start() override { init(&ArtifactAdTimedValue::instance()); }
};

}  // namespace game
