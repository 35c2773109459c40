/*
 * Plays clips through AudioSource and compares its state with the records of the silent mixer, so
 * no audio device is needed. A source starts its main sound and its one-shots on the mixer, and
 * the engine's ticks then move them on by unscaled frame time, update their volumes and end them.
 * The mixer offers two views: sounds() holds what is sounding now, played() keeps each start with
 * its time and volume. Most tests step to the frame before an expected change and then one
 * further, which pins the change to a single frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/testing/EngineFixture.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

class Sounds : public engine::testing::EngineFixture {
protected:
    // Play on awake is switched off so that a sound starts just when a test asks for it.
    AudioSource* source(std::shared_ptr<AudioClip> clip = nullptr) {
        auto* s = GameObject::create("speaker")->addComponent<AudioSource>();
        s->playOnAwake = false;
        s->clip = std::move(clip);
        return s;
    }
    SilentMixer& mixer() { return engine().system<AudioSystem>().silentMixer(); }
    // At 120 frames per second roar lasts 180 frames and tick 60; the step counts below follow
    // from these two.
    std::shared_ptr<AudioClip> roar = AudioClip::create("roar", 1.5f);
    std::shared_ptr<AudioClip> tick = AudioClip::create("tick", 0.5f);
};

// Frames of 1/120 s: a 1.5 s clip started between frames is over after exactly 180 of them.
TEST_F(Sounds, AClipPlaysForItsLengthInFrames) {
    struct Case {
        const char* name;
        float pitch;
        int lastPlayingFrame;
    };
    // Pitch divides the length: 180 / 2 = 90 frames, so 89 is the last one playing, and 180 / 0.5
    // = 360 gives 359.
    for (Case c : {Case{"normal", 1, 179}, Case{"double speed", 2, 89}, Case{"half speed", 0.5f, 359}}) {
        SCOPED_TRACE(c.name);
        auto* s = source(roar);
        s->pitch = c.pitch;
        s->play();
        step(c.lastPlayingFrame);
        EXPECT_TRUE(s->isPlaying());
        EXPECT_EQ(mixer().soundsOf("roar").size(), 1u);
        step();
        EXPECT_FALSE(s->isPlaying());
        EXPECT_TRUE(mixer().soundsOf("roar").empty());
        Object::destroy(s->gameObject());
    }
}

TEST_F(Sounds, AudioIgnoresTheTimeScale) {
    auto* s = source(roar);
    Time::setTimeScale(0);
    s->play();
    step(180);
    EXPECT_FALSE(s->isPlaying());
    Time::setTimeScale(1);
}

TEST_F(Sounds, ASoundStartedDuringAFrameCountsFromTheNext) {
    struct Starter : Behaviour {
        AudioSource* s = nullptr;
        void update() override {
            if (s && !s->isPlaying()) s->play();
            // Cleared after the first update, or the sound would be started again as soon as it
            // ended.
            s = nullptr;
        }
    };
    auto* s = source(roar);
    GameObject::create("starter")->addComponent<Starter>()->s = s;
    step();  // played in this frame's update: none of this frame's time counts
    step(179);
    EXPECT_TRUE(s->isPlaying());
    step();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(Sounds, LoopingGoesOnAndTimeWraps) {
    auto* s = source(tick);
    s->loop = true;
    s->play();
    stepSeconds(1.25);
    EXPECT_TRUE(s->isPlaying());
    // 1.25 s is two passes of 0.5 s and 0.25 s of a third.
    EXPECT_NEAR(s->time(), 0.25f, 1e-3);
    s->loop = false;  // ends at the end of the pass in progress
    // The pass in progress goes from 0.25 s to 0.45 s here and still sounds; the next 0.1 s takes
    // it past its end at 0.5 s.
    stepSeconds(0.2);
    EXPECT_TRUE(s->isPlaying());
    stepSeconds(0.1);
    EXPECT_FALSE(s->isPlaying());
    // All the passes belong to a single start on the mixer.
    EXPECT_EQ(mixer().played().size(), 1u);
}

TEST_F(Sounds, LoopSwitchedOnWhilePlayingStartsTheMixerAgainAtTheEnd) {
    auto* s = source(tick);
    s->play();
    s->loop = true;
    stepSeconds(0.6);
    EXPECT_TRUE(s->isPlaying());
    // The mixer was started without looping, so its sound ends after 0.5 s and the source has to
    // start a second one at that moment.
    ASSERT_EQ(mixer().played().size(), 2u);
    EXPECT_EQ(mixer().soundsOf("tick").size(), 1u);
    EXPECT_NEAR(mixer().played()[1].time - mixer().played()[0].time, 0.5, 1e-6);
}

TEST_F(Sounds, OneShotsOverlapEachOtherAndTheMainSound) {
    auto* s = source(roar);
    s->volume = 0.8f;
    s->play();
    s->playOneShot(tick, 0.5f);
    // Half of the first tick. The second one starts here, so each later block of 30 frames ends
    // one of them.
    step(30);
    s->playOneShot(tick);
    EXPECT_EQ(mixer().sounds().size(), 3u);
    step(30);  // the first tick is over
    EXPECT_EQ(mixer().soundsOf("tick").size(), 1u);
    step(30);
    EXPECT_TRUE(mixer().soundsOf("tick").empty());
    EXPECT_TRUE(s->isPlaying());
    const auto& played = mixer().played();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].clip, "roar");
    EXPECT_FLOAT_EQ(played[0].volume, 0.8f);
    // A one-shot's own volume is multiplied by the source's: 0.8 * 0.5 = 0.4. Without one it plays
    // at the full 0.8.
    EXPECT_FLOAT_EQ(played[1].volume, 0.4f);
    EXPECT_FLOAT_EQ(played[2].volume, 0.8f);
    EXPECT_NEAR(played[2].time - played[1].time, 0.25, 1e-6);
}

TEST_F(Sounds, OneShotsKeepPlayingWhenPlayRestartsTheMainSound) {
    auto* s = source(roar);
    s->playOneShot(tick);
    s->play();
    s->play();
    EXPECT_EQ(mixer().soundsOf("tick").size(), 1u);
    // The second play replaced the first roar, so one is left sounding although played() has
    // counted three starts.
    EXPECT_EQ(mixer().soundsOf("roar").size(), 1u);
    EXPECT_EQ(mixer().played().size(), 3u);
}

TEST_F(Sounds, TheSourceVolumeReachesPlayingSoundsAtTheNextTick) {
    auto* s = source(roar);
    s->playOneShot(tick, 0.5f);
    s->volume = 0.4f;
    step();
    // The one-shot keeps its own factor of 0.5 while the source volume changes: 0.4 * 0.5 = 0.2.
    // Further down 7 is clamped to 1, which gives 0.5.
    EXPECT_FLOAT_EQ(mixer().soundsOf("tick").at(0).volume, 0.2f);
    s->mute = true;
    step();
    EXPECT_FLOAT_EQ(mixer().soundsOf("tick").at(0).volume, 0);
    s->mute = false;
    s->volume = 7;  // clamped
    step();
    EXPECT_FLOAT_EQ(mixer().soundsOf("tick").at(0).volume, 0.5f);
}

TEST_F(Sounds, DelayedPlayStartsAfterItsDelay) {
    auto* s = source(roar);
    // Moves the clock off zero, so the delay is measured from the call and not from the start of
    // the engine.
    step(12);
    double asked = Time::unscaledTimeAsDouble();
    s->playDelayed(0.5f);
    EXPECT_TRUE(s->isPlaying());  // waiting counts as playing
    // The delay is 60 frames; one before its end nothing has reached the mixer and the time is
    // still 0.
    step(59);
    EXPECT_TRUE(mixer().played().empty());
    EXPECT_EQ(s->time(), 0);
    step();
    ASSERT_EQ(mixer().played().size(), 1u);
    EXPECT_NEAR(mixer().played()[0].time - asked, 0.5, 1e-6);
    step(179);
    EXPECT_TRUE(s->isPlaying());
    step();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(Sounds, ADelayThatEndsMidFrameCarriesIntoTheSound) {
    auto* s = source(roar);
    s->playDelayed(0.504f);  // due 0.004 s before the frame at 61/120 s
    step(61);
    ASSERT_EQ(mixer().played().size(), 1u);
    // The recorded start is the moment the delay ran out, not the frame that noticed it. The rest
    // of that frame, 0.50833 - 0.504 = 0.00433 s, already counts as played.
    EXPECT_NEAR(mixer().played()[0].time, 0.504, 1e-6);
    EXPECT_NEAR(s->time(), 61.0 / 120 - 0.504, 1e-5);
}

TEST_F(Sounds, PauseHoldsEverySoundAndUnPauseGoesOn) {
    auto* s = source(roar);
    s->play();
    s->playOneShot(tick);
    step(60);
    s->pause();
    EXPECT_FALSE(s->isPlaying());
    for (const auto& [h, sound] : mixer().sounds()) EXPECT_TRUE(sound.paused) << sound.clip;
    step(240);
    EXPECT_NEAR(s->time(), 0.5f, 1e-4);
    s->unPause();
    EXPECT_TRUE(s->isPlaying());
    for (const auto& [h, sound] : mixer().sounds()) EXPECT_FALSE(sound.paused) << sound.clip;
    // 60 of the 180 frames were played before the pause, so 120 remain however long it lasted.
    step(119);
    EXPECT_TRUE(s->isPlaying());
    step();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(Sounds, StopEndsEverySound) {
    auto* s = source(roar);
    s->play();
    s->playOneShot(tick);
    s->playOneShot(tick);
    step(10);
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
    EXPECT_TRUE(mixer().sounds().empty());
}

TEST_F(Sounds, TheListenerSetsTheVolumeOfEverySoundAndCanPauseThemAll) {
    auto* a = source(roar);
    auto* b = source(tick);
    b->volume = 0.5f;
    AudioListener::setVolume(0);
    a->play();
    // The listener's volume applies from the very start of a sound, not just from the next tick.
    EXPECT_FLOAT_EQ(mixer().played()[0].volume, 0);
    b->play();
    AudioListener::setVolume(0.5f);
    step();
    EXPECT_FLOAT_EQ(mixer().soundsOf("roar").at(0).volume, 0.5f);
    // Source volume times listener volume: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(mixer().soundsOf("tick").at(0).volume, 0.25f);
    AudioListener::setVolume(3);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1);

    AudioListener::setPause(true);
    for (const auto& [h, sound] : mixer().sounds()) EXPECT_TRUE(sound.paused);
    step(600);
    EXPECT_TRUE(a->isPlaying());
    // The one frame stepped before the pause is all that was played; the 600 paused frames add
    // nothing, yet the source still counts as playing.
    EXPECT_NEAR(a->time(), 1.0f / 120, 1e-5);
    // The source's own pause and the listener's are separate, so lifting the listener's must not
    // set this one going.
    a->pause();
    AudioListener::setPause(false);
    EXPECT_TRUE(mixer().sounds().begin()->second.paused);  // its own pause still holds
    step(60);
    EXPECT_FALSE(b->isPlaying());
    EXPECT_TRUE(a->isPaused());
}

TEST_F(Sounds, PlayOnAwakeAndDisabling) {
    // Made without the helper, because this test needs play on awake left at its default.
    auto* s = GameObject::create("speaker")->addComponent<AudioSource>();
    s->clip = roar;  // set after the component came alive, as a builder does
    EXPECT_FALSE(s->isPlaying());
    step();
    EXPECT_TRUE(s->isPlaying());
    s->gameObject()->setActive(false);
    EXPECT_TRUE(mixer().sounds().empty());
    EXPECT_FALSE(s->isPlaying());
    s->gameObject()->setActive(true);
    step();
    EXPECT_TRUE(s->isPlaying());
    // Deactivating ended the first sound and activating began a new one, hence two starts.
    EXPECT_EQ(mixer().played().size(), 2u);

    auto* quiet = source(roar);
    step();
    EXPECT_FALSE(quiet->isPlaying());
}

TEST_F(Sounds, NoClipPlaysNothing) {
    auto* s = source();
    s->play();
    // With no clip there is nothing to wait for, so even a delayed play does not count as playing.
    s->playDelayed(1);
    s->playOneShot(nullptr);
    step();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(mixer().played().empty());
}

}  // namespace
