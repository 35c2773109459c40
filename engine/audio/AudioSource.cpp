/*
 * Keeps a list of sounds, each either the main one from play() or playDelayed() or a one-shot, and
 * runs their clocks itself. schedule() adds a sound, begin() starts it on the mixer, audioTick()
 * advances it and ends it at the clip's length, and end() stops it. A new main sound replaces the
 * old one, while one-shots overlap. Positions and endings come from the times counted here, not
 * from the mixer.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/platform/Debug.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
float unit(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
AudioSystem& audio() { return Engine::current().system<AudioSystem>(); }
}  // namespace

// ---------------------------------------------------------------- control

void AudioSource::play() {
    autoPlayPending_ = false;
    if (!clip) return;
    stopMain();
    paused_ = false;
    // One-shots held by an earlier pause() are released here as well, since only the main sound
    // was stopped.
    refreshMixerPause();
    schedule(clip, 1, true, 0);
}

void AudioSource::playDelayed(float seconds) {
    autoPlayPending_ = false;
    if (!clip) return;
    stopMain();
    paused_ = false;
    refreshMixerPause();
    schedule(clip, 1, true, std::isfinite(seconds) && seconds > 0 ? seconds : 0);
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        Debug::logWarning("AudioSource.playOneShot on " + name() + ": no clip");
        return;
    }
    schedule(std::move(oneShot), std::isfinite(volumeScale) && volumeScale > 0 ? volumeScale : 0, false, 0);
}

void AudioSource::pause() {
    paused_ = true;
    refreshMixerPause();
}

void AudioSource::unPause() {
    paused_ = false;
    refreshMixerPause();
}

void AudioSource::stop() {
    autoPlayPending_ = false;
    for (Sound& s : sounds_) end(s);
    sounds_.clear();
    paused_ = false;
}

void AudioSource::stopMain() {
    for (Sound& s : sounds_)
        if (s.main) end(s);
    std::erase_if(sounds_, [](const Sound& s) { return s.main; });
}

// A delayed sound that is still waiting counts as playing.
bool AudioSource::isPlaying() const { return !paused_ && !sounds_.empty(); }

float AudioSource::time() const {
    for (const Sound& s : sounds_)
        if (s.main) return static_cast<float>(s.time);
    return 0;
}

// ---------------------------------------------------------------- sounds

void AudioSource::schedule(std::shared_ptr<AudioClip> c, float volumeScale, bool main, double wait) {
    Sound s;
    s.clip = std::move(c);
    s.volumeScale = volumeScale;
    s.main = main;
    s.wait = wait;
    // Lets audioTick skip the sound in this frame, so that a sound just begun does not gain a
    // whole frame's delta.
    s.frame = Time::frameCount();
    sounds_.push_back(std::move(s));
    if (wait <= 0) begin(sounds_.back(), 0);
}

// overshoot: how long ago, within this frame, the sound was due.
void AudioSource::begin(Sound& s, double overshoot) {
    s.started = true;
    s.looping = s.main && loop;
    s.time = overshoot * std::clamp(pitch, 0.0f, 3.0f);
    s.mixer = &audio().mixer();
    s.sentVolume = effectiveVolume(s);
    s.handle = s.mixer->start(*s.clip, s.sentVolume, s.looping, Time::unscaledTimeAsDouble() - overshoot);
    // A one-shot may begin while paused; it is started and held at once, to be heard on resuming.
    if (mixerShouldPause()) s.mixer->setPaused(s.handle, true);
}

void AudioSource::end(Sound& s) {
    if (s.started && s.mixer) s.mixer->stop(s.handle);
    s.mixer = nullptr;
    s.started = false;
}

float AudioSource::effectiveVolume(const Sound& s) const {
    if (mute) return 0;
    // The source's part is capped at 1 before the listener's volume applies: volume 0.5 with scale
    // 3 gives 1, and a listener at 0.5 makes it 0.5.
    return unit(unit(volume) * s.volumeScale) * AudioListener::volume();
}

bool AudioSource::mixerShouldPause() const { return paused_ || audio().listenerPaused(); }

void AudioSource::refreshMixerPause() {
    bool hold = mixerShouldPause();
    for (Sound& s : sounds_)
        if (s.started && s.mixer) s.mixer->setPaused(s.handle, hold);
}

void AudioSource::audioTick(float delta, std::int64_t frame) {
    if (autoPlayPending_) {
        autoPlayPending_ = false;
        if (playOnAwake && clip) play();
    }
    if (mixerShouldPause()) return;
    const double dt = std::isfinite(delta) && delta > 0 ? delta : 0;
    const double rate = std::isfinite(pitch) ? std::clamp(pitch, 0.0f, 3.0f) : 0;
    // Index loop: a started sound is updated in place; nothing here adds sounds.
    for (std::size_t i = 0; i < sounds_.size(); ++i) {
        Sound& s = sounds_[i];
        if (s.frame == frame) continue;
        if (!s.started) {
            s.wait -= dt;
            if (s.wait > 0) continue;
            // wait is now zero or below, and its size is the lateness: 0.01 left and a step of
            // 0.03 make the sound 0.02 seconds late, which is 0.04 into the clip at pitch 2.
            begin(s, -s.wait);
            continue;
        }
        s.time += dt * rate;
        double length = s.clip->length();
        if (s.time >= length) {
            // Loop is read now: switched off, the mixer's looping copy is ended here at the clip's end.
            bool again = s.main && loop && length > 0;
            if (!again) {
                end(s);
                continue;
            }
            s.time = std::fmod(s.time, length);
            if (!s.looping) {  // loop was switched on after the start: the mixer's copy ended, start anew
                // begin() multiplies by the pitch again, so it is divided out here: 0.1 into the
                // clip at pitch 2 is 0.05 seconds ago. The 1 avoids dividing by a zero rate.
                double into = s.time / (rate > 0 ? rate : 1);
                end(s);
                begin(s, into);
            }
        }
        float v = effectiveVolume(s);
        if (s.started && v != s.sentVolume) {
            s.sentVolume = v;
            s.mixer->setVolume(s.handle, v);
        }
    }
    // Ended sounds go only now, so the index loop is not disturbed; delayed ones still waiting
    // have wait above 0 and stay.
    std::erase_if(sounds_, [](const Sound& s) { return !s.started && s.wait <= 0; });
}

// ---------------------------------------------------------------- life

void AudioSource::onEnable() {
    // The automatic play waits for the next audioTick, so clip and playOnAwake can still be set
    // after enabling; play(), playDelayed() or stop() before then cancels it.
    autoPlayPending_ = true;
    audio().add(this);
}

void AudioSource::onDisable() {
    stop();
    if (auto* system = Engine::current().findSystem<AudioSystem>()) system->remove(this);
}

}  // namespace engine
