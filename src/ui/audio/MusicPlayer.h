#pragma once
// Plays one music request on a source of its own at the user's music volume, and follows volume changes
// and advertisements by itself while its object is active.
#include "engine/audio/AudioSource.h"
#include "engine/routine/Routine.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/ui/audio/SoundBuilder.h"

namespace game {

class MusicPlayer : public engine::Behaviour,
                    public IEventListener<UpdateMusicVolumeEvent>,
                    public IEventListener<AdActionEvent> {
public:
    SoundBuilder soundBuilder;
    // Normally the source on its own object; taken at awake when unset.
    engine::AudioSource* audioSource = nullptr;
    bool playManually = false;
    bool playOnce = false;
    bool hasPlayed = false;
    bool wasPlayingBeforeAd = false;

    void playClip() { playClip(0); }
    // While held (a scene's playlist has the music) the tune stays paused, and a play that falls due waits
    // for the last release; holds nest.
    void hold();
    void release();
    bool isHeld() const { return holds_ > 0; }
    void playClip(float fadeDuration);
    void pause(float fadeOutDuration);
    void setLoop(bool isLoop);
    float getLength() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void OnEvent(UpdateMusicVolumeEvent) override;
    void OnEvent(AdActionEvent event) override;

private:
    int holds_ = 0;
    bool resumeOnRelease_ = false;
    float fadeOnRelease_ = -1;  // a play that fell due while held; -1 for none

    static engine::Routine playNextFrame(MusicPlayer* self);
};

}  // namespace game
