#pragma once
// The Audio slot of the frame: every enabled audio source advances its sounds by the frame's unscaled
// time (sound ignores Time::timeScale), ends them at their clip's end and passes volumes to the mixer.
// Sounds go to the open device's mixer, else to this engine's silent mixer.
#include "engine/anim/BehaviourList.h"
#include "engine/audio/SilentMixer.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class AudioSource;

class AudioSystem : public EngineSystem {
public:
    static constexpr FrameSlot kSlot = FrameSlot::Audio;
    ~AudioSystem() override;

    Mixer& mixer();
    SilentMixer& silentMixer() { return silent_; }

    float listenerVolume() const { return volume_; }
    void setListenerVolume(float volume) { volume_ = volume; }
    bool listenerPaused() const { return paused_; }
    void setListenerPaused(bool paused);

    void add(AudioSource* source);
    void remove(AudioSource* source);
    void tick() override;

private:
    SilentMixer silent_;
    BehaviourList<AudioSource> sources_;
    float volume_ = 1;
    bool paused_ = false;
};

}  // namespace engine
