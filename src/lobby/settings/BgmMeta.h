#pragma once
// Plays its tracks one after another while enabled, each a second after the last one ended, in order or
// shuffled (never the same track twice in a row when there are several). Re-enabling starts with the next
// pick, not the paused track. While enabled it holds the start scene's tune, so only one plays.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "src/ui/audio/SoundBuilder.h"

namespace game {

class BgmMeta : public engine::Behaviour {
public:
    static constexpr float kFadeInSeconds = 1.0f;
    static constexpr float kGapSeconds = 1.0f;

    std::vector<SoundBuilder> listBgm;
    bool playShuffle = false;
    int index = 0;
    int lastBgm = -1;  // the index of the last shuffled track

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override { stopBgm(); }
    // The index of the next track to play; -1 for an empty list.
    int pickNext();
    void stopBgm();
    void pauseBgm();

private:
    bool holdsBackgroundMusic_ = false;

    static engine::Routine playBgm(BgmMeta* self);
};

}  // namespace game
