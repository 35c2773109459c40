/*
 * Showing the object starts a routine that plays the sound after a zero-second wait, while other
 * code may play or pause it directly. Both fades use the source as their tween id, so starting one
 * first kills whichever is running.
 */
#include "src/ui/audio/SoundPlayer.h"

#include "engine/tween/Tweens.h"
#include "src/ui/audio/SoundManager.h"

namespace game {

void SoundPlayer::onEnable() {
    if (playManually || (playOnce && hasPlayed)) return;
    startRoutine(playNextFrame(this));
}

engine::Routine SoundPlayer::playNextFrame(SoundPlayer* self) {
    co_await engine::seconds(0);
    self->playClip();
}

void SoundPlayer::playClip(float fadeDuration) {
    if (!soundBuilder.clip) return;
    SoundManager* manager = SoundManager::instance();
    if (!manager) return;
    // Set even if the manager returns no source, so a delayed play uses up playOnce; a missing
    // clip or manager does not.
    hasPlayed = true;
    engine::AudioSource* source = manager->playClip(soundBuilder);
    lastSource_ = source;
    if (!source || fadeDuration <= 0) return;
    // Read before the volume is zeroed, because it is the level the fade climbs back to.
    const float target = source->volume;
    source->volume = 0;
    engine::Tweens::kill(source);
    engine::Tweens::to([source] { return source->volume; }, [source](float v) { source->volume = v; }, target, fadeDuration)
        .setEase(engine::Ease::Linear)
        .setId(source)
        .setLink(source->gameObject());
}

void SoundPlayer::pause(float fadeOutDuration) {
    engine::AudioSource* source = lastSource_.get();
    if (!source) return;
    engine::Tweens::kill(source);
    if (fadeOutDuration <= 0) {
        source->pause();
        return;
    }
    engine::Tweens::to([source] { return source->volume; }, [source](float v) { source->volume = v; }, 0.0f, fadeOutDuration)
        .setEase(engine::Ease::Linear)
        .setId(source)
        .setLink(source->gameObject())
        .onComplete([source] { source->pause(); });
}

}  // namespace game
