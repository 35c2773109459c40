/*
 * Runs an endless playlist through SoundManager. onEnable() starts the playBgm() routine, which
 * asks pickNext() for a track, plays it, waits for its end and a gap, then goes round again;
 * onDisable() pauses the music. The two also pair hold() with release() on the background tune,
 * and holdsBackgroundMusic_ remembers whether a release is owed.
 */
#include "src/lobby/settings/BgmMeta.h"

#include <numeric>

#include "src/core/utils/ListUtils.h"
#include "engine/audio/AudioSource.h"
#include "src/ui/audio/SoundManager.h"

namespace game {

void BgmMeta::onEnable() {
    SoundManager* sound = SoundManager::instance();
    if (MusicPlayer* tune = sound ? sound->backgroundMusic.get() : nullptr) {
        tune->hold();
        holdsBackgroundMusic_ = true;
    }
    startRoutine(playBgm(this));
}

void BgmMeta::onDisable() {
    // Comes before the early return, so the playlist is paused even when no background tune was
    // held.
    pauseBgm();
    if (!holdsBackgroundMusic_) return;
    holdsBackgroundMusic_ = false;
    SoundManager* sound = SoundManager::instance();
    if (MusicPlayer* tune = sound ? sound->backgroundMusic.get() : nullptr) tune->release();
}

int BgmMeta::pickNext() {
    const int count = static_cast<int>(listBgm.size());
    if (count == 0) return -1;
    if (playShuffle) {
        std::vector<int> order(listBgm.size());
        std::iota(order.begin(), order.end(), 0);
        // Each pick shuffles afresh and uses just the front entry, so a track can return before
        // all the others have been heard. Until the first shuffled pick lastBgm is -1 and there is
        // nothing to avoid.
        const std::vector<int> shuffled = lastBgm >= 0 ? ListUtils::shuffleAvoidRepeat(order, lastBgm)
                                                       : ListUtils::shuffleAvoidRepeat(order, static_cast<const int*>(nullptr));
        lastBgm = shuffled.front();
        return lastBgm;
    }
    // Wraps any index, negative ones too, into the list: with 4 tracks, -1 gives pick 3 and the
    // next index becomes 0.
    const int pick = ((index % count) + count) % count;
    index = (pick + 1) % count;
    return pick;
}

void BgmMeta::stopBgm() {
    if (SoundManager* sound = SoundManager::instance()) sound->stopMusic();
}

void BgmMeta::pauseBgm() {
    if (SoundManager* sound = SoundManager::instance()) sound->pauseMusic();
}

engine::Routine BgmMeta::playBgm(BgmMeta* self) {
    co_await engine::nextFrame();
    while (true) {
        const int pick = self->pickNext();
        if (pick < 0) co_return;
        // A copy, so switching looping off leaves the entry in listBgm as it was. A looping track
        // would never count as ended below.
        SoundBuilder track = self->listBgm[static_cast<std::size_t>(pick)];
        track.loop = false;
        engine::AudioSource* source = nullptr;
        if (SoundManager* sound = SoundManager::instance()) {
            sound->playMusic(track);
            sound->fadeInMusic(kFadeInSeconds, nullptr);
            source = sound->musicSource;
        }
        // These cases wait a fixed time instead of watching the source: a 30 s clip takes 31 s.
        // Without a clip the gap alone remains, which still keeps the loop from spinning without a
        // pause.
        if (!source || !track.clip || track.delay != 0) {
            // Music plays in real time, whatever the game speed.
            co_await engine::realtimeSeconds((track.clip ? track.clip->length() : 0.0f) + kGapSeconds);
            continue;
        }
        // Until the track has ended, so that an advertisement's pause holds the next one back too.
        const engine::Ref<engine::AudioSource> playing(source);
        const engine::AudioClip* clip = track.clip.get();
        auto ended = [playing, clip] {
            // Ended means that the source is gone, that it has been given another clip, or that it
            // stopped without being paused.
            const engine::AudioSource* s = playing.get();
            return !s || s->clip.get() != clip || (!s->isPlaying() && !s->isPaused());
        };
        co_await engine::until(ended);
        co_await engine::realtimeSeconds(kGapSeconds);
    }
}

}  // namespace game
