#pragma once
// The one audio service: one-shots taking turns on a fixed pool of sources, one music track, and one
// stoppable source. Every play applies the user's volumes; an advertisement pauses and silences everything.
// Delays are divided by the game speed and run as routines on the manager, so they die with it.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/core/registries/SingletonBehaviour.h"
#include "src/ui/audio/MusicPlayer.h"
#include "src/ui/audio/SoundBuilder.h"

namespace game {

class SoundManager : public SingletonBehaviour<SoundManager>,
                     public IEventListener<UpdateMusicVolumeEvent>,
                     public IEventListener<AdActionEvent> {
public:
    std::shared_ptr<engine::AudioClip> buttonClick;
    std::shared_ptr<engine::AudioClip> resourceCollect;
    SoundBuilder resultPositive;
    SoundBuilder resultNegative;
    SoundBuilder reward;
    // Set by the scene, at least one.
    std::vector<engine::AudioSource*> soundSources;
    engine::AudioSource* musicSource = nullptr;
    engine::AudioSource* stoppableSource = nullptr;
    float musicVolumeScale = 1;
    // The start scene's tune, held while a scene's playlist has the music, so one tune plays at a time.
    engine::Ref<MusicPlayer> backgroundMusic;
    int nextSourceIndex = 0;
    bool musicWasPlaying = false;
    std::vector<std::shared_ptr<engine::AudioClip>> playedThisFrame;

    // Returns the pool source it used (nullptr when nothing played).
    engine::AudioSource* playClip(const std::shared_ptr<engine::AudioClip>& clip, float volumeScale);
    // The source when it played at once; nullptr when delayed or empty.
    engine::AudioSource* playClip(const SoundBuilder& soundBuilder);
    void playOnceInFrame(const SoundBuilder& soundBuilder);
    void playOnceInFrame(const std::shared_ptr<engine::AudioClip>& clip);
    engine::AudioSource* playClipStoppable(const SoundBuilder& soundBuilder);
    engine::AudioSource* playClipStoppableImmediate(const SoundBuilder& soundBuilder);
    void playMusic(const std::shared_ptr<engine::AudioClip>& clip, float volumeScale, bool loop);
    void playMusic(const SoundBuilder& soundBuilder);
    void fadeInMusic(float duration, std::function<void()> onComplete);
    void fadeOutMusic(float duration, std::function<void()> onComplete);
    void stopMusic();
    void pauseMusic();
    void playButtonClick() { playClip(buttonClick, 1); }
    void playResourceCollectFlying() { playClip(resourceCollect, 1); }
    void playReward() { playClip(reward); }
    void playResultPositive() { playClip(resultPositive); }
    void playResultNegative() { playClip(resultNegative); }

    void onEnable() override;
    void onDisable() override;
    void OnEvent(UpdateMusicVolumeEvent) override;
    void OnEvent(AdActionEvent event) override;

private:
    bool resetPending_ = false;
    // Fades move this share of the music volume, so the music switch holds during a fade too.
    float musicFade_ = 1;

    void applyMusicVolume();
    void fadeMusic(float to, float duration, std::function<void()> onComplete);

    // delay ÷ game speed; a speed of 0 or less would never end the wait and counts as 1. Defined beside the
    // game speed, in the run's helper.
    static float scaledDelay(float delay);
    engine::AudioSource* playStoppable(const SoundBuilder& soundBuilder, float wait);
    static engine::Routine playAfter(SoundManager* self, SoundBuilder request, float wait);
    static engine::Routine playMusicAfter(SoundManager* self, SoundBuilder request, float wait);
    static engine::Routine resetPlayedOnceThisFrame(SoundManager* self);
};

}  // namespace game
