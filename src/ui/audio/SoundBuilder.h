#pragma once
// A sound request carried by objects of every screen: the clip and how to play it.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace game {

struct SoundBuilder {
    // A request without a clip is ignored by every operation.
    std::shared_ptr<engine::AudioClip> clip;
    float volumeScale = 1;
    // Seconds before playing; anything but 0 makes the play delayed.
    float delay = 0;
    // Honoured by the music and stoppable sources only.
    bool loop = false;
};

// Only labels the request in data; nothing reads the id.
struct SoundBuilderWithId : SoundBuilder {
    int id = 0;
};

}  // namespace game
