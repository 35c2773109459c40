#pragma once
// Plays clips on an object: one main sound (play, playDelayed) and any number of one-shots that overlap
// it and each other. Time is kept frame by frame on unscaled time x pitch: a 1.5 s clip started between
// frames stops after 1.5 s of frames. A sound started during a frame begins counting from the next one.
// Volume, pitch, mute and loop are read every frame, so changes reach the sounds already playing
// (one-shots included) at the next audio tick. Disabling the source stops it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioClip;

class AudioSource : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;  // 0 to 1
    float pitch = 1;   // playback speed, 0 to 3
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;  // plays clip when enabled (at the next audio tick)

    // Starts clip from its beginning, replacing the main sound (one-shots go on). No clip: nothing.
    void play();
    // As play, after seconds of unscaled time; the source counts as playing while it waits.
    void playDelayed(float seconds);
    // Plays a clip once at volume x volumeScale beside whatever this source plays.
    void playOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
    // Holds every sound of the source where it is; unPause goes on from there.
    void pause();
    void unPause();
    // Ends every sound of the source.
    void stop();

    // Some sound is playing or waiting to, and the source is not paused.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the main sound's clip (0 when none).
    float time() const;

    // The Audio slot and the listener's pause.
    void audioTick(float delta, std::int64_t frame);
    void refreshMixerPause();

    void onEnable() override;
    void onDisable() override;

private:
    struct Sound {
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1;
        bool main = false;
        bool looping = false;  // as started on the mixer
        double wait = 0;       // seconds before it starts
        double time = 0;
        bool started = false;
        std::int64_t frame = 0;  // the frame it was asked for or began in: no time passes for it there
        Mixer* mixer = nullptr;
        Mixer::Handle handle = 0;
        float sentVolume = -1;
    };

    void schedule(std::shared_ptr<AudioClip> c, float volumeScale, bool main, double wait);
    void begin(Sound& s, double overshoot);
    void end(Sound& s);
    float effectiveVolume(const Sound& s) const;
    bool mixerShouldPause() const;
    void stopMain();

    std::vector<Sound> sounds_;
    bool paused_ = false;
    bool autoPlayPending_ = false;
};

}  // namespace engine
