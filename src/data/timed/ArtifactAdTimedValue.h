#pragma once
// The artifact ad offer: full while an artifact-ad reward is available.
#include "src/data/resources/HelperSingleton.h"
#include "src/data/timed/ITimedValue.h"

namespace game {

class ArtifactAdTimedValue : public ITimedValue, public HelperSingleton<ArtifactAdTimedValue> {
public:
    TimedRewardId timedId() const override { return TimedRewardId::ArtifactAd; }
    bool isFullTimedValue() const override;
    int getTimedValueLimit() const override { return 1; }
};

}  // namespace game
