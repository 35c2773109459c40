/*
 * Requests without a delay go straight to a source, and delayed ones wait in a routine that then
 * calls the immediate overload, so the user's volume is read when the sound starts. The stoppable
 * source differs: its volume is set at the request and the source itself does the waiting. Music
 * volume is written in applyMusicVolume alone, as a product of setting, track scale and fade
 * share, so new tracks, fades and setting changes agree.
 */
#include "src/ui/audio/SoundManager.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/tween/Tweens.h"
#include "src/core/events/EventRegister.h"
#include "src/data/settings/GameSettings.h"

namespace game {

engine::AudioSource* SoundManager::playClip(const std::shared_ptr<engine::AudioClip>& clip, float volumeScale) {
    if (!clip || soundSources.empty()) return nullptr;
    // Brings the index back into range if the pool has shrunk since the last play: 5 with four
    // sources becomes 1.
    nextSourceIndex %= static_cast<int>(soundSources.size());
    engine::AudioSource* source = soundSources[static_cast<std::size_t>(nextSourceIndex)];
    // Advanced before the null check, so an empty slot costs one sound and the next call moves on.
    // Three sources are used as 0, 1, 2, 0.
    nextSourceIndex = (nextSourceIndex + 1) % static_cast<int>(soundSources.size());
    if (!source) return nullptr;
    // On the source, so a volume change reaches its older sounds when it is next used.
    source->volume = GameSettings::soundFx();
    source->playOneShot(clip, volumeScale);
    return source;
}

engine::AudioSource* SoundManager::playClip(const SoundBuilder& soundBuilder) {
    if (!soundBuilder.clip) return nullptr;
    if (soundBuilder.delay == 0) return playClip(soundBuilder.clip, soundBuilder.volumeScale);
    startRoutine(playAfter(this, soundBuilder, scaledDelay(soundBuilder.delay)));
    return nullptr;
}

// Requests are matched by clip alone: a second one for the same clip in a frame is dropped even if
// its volume or delay differs.
void SoundManager::playOnceInFrame(const SoundBuilder& soundBuilder) {
    if (!soundBuilder.clip) return;
    if (std::find(playedThisFrame.begin(), playedThisFrame.end(), soundBuilder.clip) != playedThisFrame.end()) return;
    playClip(soundBuilder);
    playedThisFrame.push_back(soundBuilder.clip);
    // One reset serves the whole frame. The flag is set only when the routine did start, so
    // otherwise the next accepted request tries again.
    if (!resetPending_ && startRoutine(resetPlayedOnceThisFrame(this))) resetPending_ = true;
}

void SoundManager::playOnceInFrame(const std::shared_ptr<engine::AudioClip>& clip) {
    SoundBuilder request;
    request.clip = clip;
    playOnceInFrame(request);
}

engine::AudioSource* SoundManager::playClipStoppable(const SoundBuilder& soundBuilder) {
    return playStoppable(soundBuilder, scaledDelay(soundBuilder.delay));
}

// Ignores the request's own delay.
engine::AudioSource* SoundManager::playClipStoppableImmediate(const SoundBuilder& soundBuilder) { return playStoppable(soundBuilder, 0); }

engine::AudioSource* SoundManager::playStoppable(const SoundBuilder& soundBuilder, float wait) {
    if (!soundBuilder.clip || !stoppableSource) return nullptr;
    // Stopped first so that a repeated request restarts the clip from its beginning.
    if (stoppableSource->isPlaying() && stoppableSource->clip == soundBuilder.clip) stoppableSource->stop();
    stoppableSource->volume = GameSettings::soundFx() * soundBuilder.volumeScale;
    stoppableSource->loop = soundBuilder.loop;
    stoppableSource->clip = soundBuilder.clip;
    if (wait > 0)
        stoppableSource->playDelayed(wait);
    else
        stoppableSource->play();
    return stoppableSource;
}

void SoundManager::playMusic(const std::shared_ptr<engine::AudioClip>& clip, float volumeScale, bool loop) {
    if (!clip || !musicSource) return;
    musicVolumeScale = volumeScale;
    // Killed before the share is set to 1, or a running fade would go on pulling the new track's
    // volume away.
    engine::Tweens::kill(musicSource);
    musicSource->clip = clip;
    musicFade_ = 1;
    applyMusicVolume();
    musicSource->loop = loop;
    musicSource->play();
}

void SoundManager::playMusic(const SoundBuilder& soundBuilder) {
    if (!soundBuilder.clip) return;
    if (soundBuilder.delay != 0) {
        startRoutine(playMusicAfter(this, soundBuilder, scaledDelay(soundBuilder.delay)));
        return;
    }
    playMusic(soundBuilder.clip, soundBuilder.volumeScale, soundBuilder.loop);
}

void SoundManager::fadeInMusic(float duration, std::function<void()> onComplete) {
    // A fade-in starts from silence whatever the share was, while a fade-out starts from the
    // current share, so it does not jump when it cuts a fade-in short.
    musicFade_ = 0;
    fadeMusic(1, duration, std::move(onComplete));
}

// The track keeps running silently afterwards and the share stays at 0 until playMusic or a
// fade-in raises it; onComplete is the place to stop or change the track.
void SoundManager::fadeOutMusic(float duration, std::function<void()> onComplete) { fadeMusic(0, duration, std::move(onComplete)); }

void SoundManager::fadeMusic(float to, float duration, std::function<void()> onComplete) {
    // Without a music source nothing fades and onComplete is not called.
    if (!musicSource) return;
    engine::AudioSource* source = musicSource;
    engine::Tweens::kill(source);
    // Puts the starting share on the source at once; otherwise a fade-in could be heard at the old
    // volume until the tween's first step.
    applyMusicVolume();
    engine::Tweens::to([this] { return musicFade_; },
                       [this](float v) {
                           musicFade_ = v;
                           applyMusicVolume();
                       },
                       to, duration)
        .setEase(engine::Ease::Linear)
        .setId(source)
        .setLink(source->gameObject())
        .onComplete([onComplete = std::move(onComplete)] {
            // Callers may pass an empty function, and calling one would throw.
            if (onComplete) onComplete();
        });
}

void SoundManager::applyMusicVolume() {
    // With music at 0.8, a track scale of 0.5 and a fade share of 0.25, the source gets 0.1. A
    // music setting of 0 gives silence at any point of a fade.
    if (musicSource) musicSource->volume = GameSettings::music() * musicVolumeScale * musicFade_;
}

void SoundManager::stopMusic() {
    if (musicSource) musicSource->stop();
}

void SoundManager::pauseMusic() {
    if (musicSource) musicSource->pause();
}

void SoundManager::onEnable() {
    EventRegister::StartEventListener<UpdateMusicVolumeEvent>(this);
    EventRegister::StartEventListener<AdActionEvent>(this);
}

void SoundManager::onDisable() {
    EventRegister::StopEventListener<UpdateMusicVolumeEvent>(this);
    EventRegister::StopEventListener<AdActionEvent>(this);
    // The reset routine may end with the object before it clears the flag; left true, the flag
    // would keep playOnceInFrame from starting another.
    resetPending_ = false;
}

void SoundManager::OnEvent(UpdateMusicVolumeEvent) { applyMusicVolume(); }

void SoundManager::OnEvent(AdActionEvent event) {
    using Action = AdActionEvent::AdAction;
    if (event.adAction == Action::Show) {
        // Read before the pause below, so music that was already stopped or paused does not start
        // when the advertisement closes.
        musicWasPlaying = musicSource && musicSource->isPlaying();
        if (musicSource) musicSource->pause();
        for (engine::AudioSource* source : soundSources)
            if (source) source->pause();
        // Also mutes what is not paused here, such as the stoppable source.
        engine::AudioListener::setVolume(0);
    } else if (event.adAction == Action::Hide) {
        if (musicSource && musicWasPlaying) musicSource->unPause();
        for (engine::AudioSource* source : soundSources)
            if (source) source->unPause();
        engine::AudioListener::setVolume(1);
    }
}

// The request is taken by value: the caller's object may be gone when the wait ends.
engine::Routine SoundManager::playAfter(SoundManager* self, SoundBuilder request, float wait) {
    co_await engine::seconds(wait);
    self->playClip(request.clip, request.volumeScale);
}

engine::Routine SoundManager::playMusicAfter(SoundManager* self, SoundBuilder request, float wait) {
    co_await engine::seconds(wait);
    self->playMusic(request.clip, request.volumeScale, request.loop);
}

engine::Routine SoundManager::resetPlayedOnceThisFrame(SoundManager* self) {
    // The list must last until the frame's other callers have run; clearing it then lets the same
    // clip sound in the next frame.
    co_await engine::endOfFrame();
    self->playedThisFrame.clear();
    self->resetPending_ = false;
}

}  // namespace game
