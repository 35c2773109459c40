/*
 * Enabling the component schedules playClip, which sets up the source from soundBuilder and starts
 * it. A play that falls due during a hold leaves its fade length behind, and the last release
 * starts it. Fades carry this component as their tween id, so a new play, hold or fade-out can
 * kill the one before. Whether to resume is remembered separately for advertisements and for
 * holds.
 */
#include "src/ui/audio/MusicPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/core/events/EventRegister.h"
#include "src/data/settings/GameSettings.h"

namespace game {

void MusicPlayer::awake() {
    if (!audioSource) audioSource = gameObject()->getComponent<engine::AudioSource>();
    // Only this component starts the source.
    if (audioSource) audioSource->playOnAwake = false;
}

void MusicPlayer::onEnable() {
    EventRegister::StartEventListener<UpdateMusicVolumeEvent>(this);
    EventRegister::StartEventListener<AdActionEvent>(this);
    // Both listeners are registered even when nothing starts here. hasPlayed is set when the play
    // is scheduled, so with playOnce a later enable does not schedule another.
    if (playManually || (playOnce && hasPlayed)) return;
    hasPlayed = true;
    startRoutine(playNextFrame(this));
}

void MusicPlayer::onDisable() {
    EventRegister::StopEventListener<UpdateMusicVolumeEvent>(this);
    EventRegister::StopEventListener<AdActionEvent>(this);
}

engine::Routine MusicPlayer::playNextFrame(MusicPlayer* self) {
    // A hold made before the routine resumes turns this play into one that waits for release.
    co_await engine::seconds(0);
    self->playClip();
}

void MusicPlayer::playClip(float fadeDuration) {
    if (!soundBuilder.clip || !audioSource) return;
    if (isHeld()) {
        // The stored length, 0 or more, is also the mark that a play is due; a later request
        // replaces it.
        fadeOnRelease_ = fadeDuration;
        return;
    }
    // A fade-out still running from an earlier pause would silence and pause the new play.
    engine::Tweens::kill(this);
    audioSource->clip = soundBuilder.clip;
    audioSource->volume = GameSettings::music() * soundBuilder.volumeScale;
    audioSource->loop = soundBuilder.loop;
    if (soundBuilder.delay != 0)
        audioSource->playDelayed(soundBuilder.delay);
    else
        audioSource->play();
    if (fadeDuration <= 0) return;
    engine::AudioSource* source = audioSource;
    // The target is read before the volume is zeroed: with music at 0.5 and a scale of 0.8, the
    // source climbs from 0 to 0.4.
    const float target = source->volume;
    source->volume = 0;
    engine::Tweens::to([source] { return source->volume; }, [source](float v) { source->volume = v; }, target, fadeDuration)
        .setEase(engine::Ease::Linear)
        .setId(this)
        .setLink(gameObject());
}

void MusicPlayer::hold() {
    // Nested holds only count up; the first one alone records the state and pauses.
    if (holds_++ > 0 || !audioSource) return;
    // Paused by an advertisement counts as playing: its end must not bring the tune back while held.
    resumeOnRelease_ = audioSource->isPlaying() || wasPlayingBeforeAd;
    wasPlayingBeforeAd = false;
    engine::Tweens::kill(this);
    audioSource->pause();
}

void MusicPlayer::release() {
    // A release without a hold is ignored. After two holds, the first release takes the count from
    // 2 to 1 and returns, and the second reaches 0 and goes on.
    if (holds_ == 0 || --holds_ > 0 || !audioSource) return;
    // A waiting play wins over resuming, as it starts the clip afresh. The count is already 0, so
    // playClip does not put it off again.
    if (fadeOnRelease_ >= 0) {
        const float fade = fadeOnRelease_;
        fadeOnRelease_ = -1;
        resumeOnRelease_ = false;
        playClip(fade);
        return;
    }
    if (!resumeOnRelease_) return;
    resumeOnRelease_ = false;
    // The volume may have changed while it was held.
    if (soundBuilder.clip) audioSource->volume = GameSettings::music() * soundBuilder.volumeScale;
    audioSource->unPause();
}

void MusicPlayer::pause(float fadeOutDuration) {
    if (!audioSource) return;
    engine::AudioSource* source = audioSource;
    if (fadeOutDuration <= 0) {
        source->pause();
        return;
    }
    // This fade leaves the source paused at volume 0; playClip sets the volume again before it
    // starts a clip.
    engine::Tweens::kill(this);
    engine::Tweens::to([source] { return source->volume; }, [source](float v) { source->volume = v; }, 0.0f, fadeOutDuration)
        .setEase(engine::Ease::Linear)
        .setId(this)
        .setLink(gameObject())
        .onComplete([source] { source->pause(); });
}

void MusicPlayer::setLoop(bool isLoop) {
    if (audioSource) audioSource->loop = isLoop;
}

float MusicPlayer::getLength() const { return soundBuilder.clip ? soundBuilder.clip->length() : 0.0f; }

void MusicPlayer::OnEvent(UpdateMusicVolumeEvent) {
    if (soundBuilder.clip && audioSource) audioSource->volume = GameSettings::music() * soundBuilder.volumeScale;
}

void MusicPlayer::OnEvent(AdActionEvent event) {
    if (!audioSource) return;
    if (event.adAction == AdActionEvent::AdAction::Show) {
        wasPlayingBeforeAd = audioSource->isPlaying();
        audioSource->pause();
    } else if (event.adAction == AdActionEvent::AdAction::Hide) {
        // During a hold the tune stays paused, and release decides whether it comes back.
        if (wasPlayingBeforeAd && !isHeld()) audioSource->unPause();
    }
}

}  // namespace game
