#pragma once
// Plays one request through the sound manager when its object is shown. The fade and the pause act on the
// pool source of its last immediate play (a delayed play leaves none to act on); that source is shared
// with other one-shots, so pausing it holds them too.
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "src/ui/audio/SoundBuilder.h"

namespace game {

class SoundPlayer : public engine::Behaviour {
public:
    SoundBuilder soundBuilder;
    bool playManually = false;
    // Play by itself only the first time it is shown.
    bool playOnce = false;
    bool hasPlayed = false;

    void playClip() { playClip(0); }
    void playClip(float fadeDuration);
    void pause(float fadeOutDuration);

    void onEnable() override;

private:
    engine::Ref<engine::AudioSource> lastSource_;

    static engine::Routine playNextFrame(SoundPlayer* self);
};

}  // namespace game
