#pragma once
// The ear of the scene: one global volume over every sound, and a global pause. Both belong to the
// running engine (a fresh engine starts at volume 1, not paused).
#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    // 0 to 1; values outside are clamped.
    static float volume();
    static void setVolume(float volume);
    // While paused, no sound advances or is heard; sources keep their state and resume after.
    static bool pause();
    static void setPause(bool paused);
};

}  // namespace engine
