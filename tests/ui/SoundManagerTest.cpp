// The sound manager and the small sound components, heard through the silent mixer: which source plays,
// when, and how loud.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/time/Time.h"
#include "src/board/run/GameHelper.h"
#include "src/data/settings/GameSettings.h"
#include "src/scenes/SceneKit.h"
#include "src/ui/audio/ButtonSoundAgent.h"
#include "src/ui/audio/DelayAudioPlayer.h"
#include "src/ui/audio/MusicPlayer.h"
#include "src/ui/audio/SoundManager.h"
#include "src/ui/audio/SoundPlayer.h"
#include "src/ui/audio/SoundVolumeDispatcher.h"

namespace {
using namespace game;
using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;

// Creates a child object whose source does not start by itself, so what the mixer records comes
// from the calls a test makes.
AudioSource* quietSource(GameObject* parent, const char* name) {
    GameObject* go = GameObject::create(name, parent->transform());
    auto* source = go->addComponent<AudioSource>();
    source->playOnAwake = false;
    return source;
}

class SoundTest : public engine::testing::EngineFixture {
protected:
    // The clips below have default initialisers, which run before this constructor's body, so
    // click already exists when it is assigned to buttonClick.
    SoundTest() {
        GameObject* go = GameObject::create("SoundManager");
        manager = go->addComponent<SoundManager>();
        // The names follow the pool index: fx0 is soundSources[0]. Tests that ask which source was
        // taken rely on this order.
        for (const char* name : {"fx0", "fx1", "fx2"}) manager->soundSources.push_back(quietSource(go, name));
        manager->musicSource = quietSource(go, "music");
        manager->stoppableSource = quietSource(go, "stoppable");
        manager->buttonClick = click;
    }
    engine::SilentMixer& mixer() { return engine().system<engine::AudioSystem>().silentMixer(); }
    // Makes a request with a clip and a delay and leaves the other fields at their defaults. A
    // test that needs looping or a volume scale sets it afterwards.
    SoundBuilder request(std::shared_ptr<AudioClip> clip, float delay = 0) {
        SoundBuilder b;
        b.clip = std::move(clip);
        b.delay = delay;
        return b;
    }
    // Counts how often a clip was started since the log was last cleared, by adding one for each
    // matching name. Sounds still audible are a different question, which soundsOf() answers. The
    // cast is needed because mixer() is not const.
    int starts(const std::string& clip) const {
        int n = 0;
        for (const auto& p : const_cast<SoundTest*>(this)->mixer().played()) n += p.clip == clip;
        return n;
    }

    std::shared_ptr<AudioClip> click = AudioClip::create("click", 0.2f);
    std::shared_ptr<AudioClip> coin = AudioClip::create("coin", 0.5f);
    std::shared_ptr<AudioClip> song = AudioClip::create("song", 30);
    SoundManager* manager = nullptr;
};

// Four requests meet three sources, so the indices run 0, 1, 2 and then wrap to 0 again.
TEST_F(SoundTest, OneShotsTakeThePoolInTurn) {
    AudioSource* used[4];
    for (auto*& source : used) source = manager->playClip(coin, 1);
    EXPECT_EQ(used[0], manager->soundSources[0]);
    EXPECT_EQ(used[1], manager->soundSources[1]);
    EXPECT_EQ(used[2], manager->soundSources[2]);
    EXPECT_EQ(used[3], manager->soundSources[0]);
    step();
    EXPECT_EQ(mixer().soundsOf("coin").size(), 4u);  // the fourth overlaps the first on source 0
}

// The clip's own scale and the effects volume multiply: 0.5 * 0.5 = 0.25.
TEST_F(SoundTest, OneShotsTakeTheEffectsVolume) {
    GameSettings::setSoundFxVolume(0.5f);
    manager->playClip(coin, 0.5f);
    step();
    ASSERT_EQ(mixer().played().size(), 1u);
    EXPECT_FLOAT_EQ(mixer().played()[0].volume, 0.25f);
}

// Both overloads, the bare clip and the request, share one block per clip and frame, so two calls
// before the step give a single start. After the step the same clip may start again.
TEST_F(SoundTest, AClipPlaysOncePerFrame) {
    manager->playOnceInFrame(coin);
    manager->playOnceInFrame(request(coin));
    step();
    EXPECT_EQ(starts("coin"), 1);
    manager->playOnceInFrame(coin);
    step();
    EXPECT_EQ(starts("coin"), 2);
}

// A delayed request blocks its clip in the frame it is made, not in the frame it sounds. The
// undelayed call one frame later therefore starts first, and the delayed one follows as the second
// start.
TEST_F(SoundTest, OncePerFrameHonoursDelayButBlocksOnlyThisFrame) {
    manager->playOnceInFrame(request(coin, 0.5f));
    step();
    EXPECT_EQ(starts("coin"), 0);
    manager->playOnceInFrame(coin);  // the next frame: not blocked
    step();
    EXPECT_EQ(starts("coin"), 1);
    stepSeconds(0.5);
    EXPECT_EQ(starts("coin"), 2);
}

// The wait is the delay divided by the speed: a delay of 1 lasts 1 / 0.5 = 2 s at half speed and 1
// / 2 = 0.5 s at double speed.
TEST_F(SoundTest, DelaysAreDividedByTheGameSpeed) {
    struct Row {
        float speed;
        double plays;
    };
    for (Row row : {Row{0.5f, 2.0}, Row{1, 1.0}, Row{2, 0.5}}) {
        SCOPED_TRACE(row.speed);
        // Empties the log so that the counts and played()[0] belong to this row alone.
        mixer().clearPlayed();
        GameHelper::setTimeScale(row.speed);
        // Unscaled time, because the row's expected wait is in real seconds whatever the game
        // speed is.
        const double asked = engine::Time::realtimeSinceStartup();
        manager->playClip(request(coin, 1));
        // Stops 0.05 s short of the expected start, then steps 0.1 s across it, so a sound that is
        // early or late fails.
        stepSeconds(row.plays - 0.05);
        EXPECT_EQ(starts("coin"), 0);
        stepSeconds(0.1);
        ASSERT_EQ(starts("coin"), 1);
        EXPECT_NEAR(mixer().played()[0].time - asked, row.plays, 0.02);
    }
    // The last row leaves the speed at 2; put it back to 1.
    GameHelper::setTimeScale(1);
}

// Replaying takes the same source again. The log holds two starts, yet one sound is left in the
// mixer, and its position is near zero instead of past the first second.
TEST_F(SoundTest, AStoppableReplayRestartsFromTheBeginning) {
    SoundBuilder loop = request(song);
    loop.loop = true;
    AudioSource* first = manager->playClipStoppable(loop);
    stepSeconds(1);
    AudioSource* second = manager->playClipStoppable(loop);
    step();
    EXPECT_EQ(first, manager->stoppableSource);
    EXPECT_EQ(second, manager->stoppableSource);
    EXPECT_EQ(starts("song"), 2);
    EXPECT_EQ(mixer().soundsOf("song").size(), 1u);
    EXPECT_LT(manager->stoppableSource->time(), 0.1f);
    // A request without a clip gives back a null source.
    EXPECT_EQ(manager->playClipStoppable(SoundBuilder{}), nullptr);
}

// The source volume is scale times music volume: 0.5 * 0.8 = 0.4. Changing the setting afterwards
// reaches the source at once, 0.5 * 0.5 = 0.25, without another playMusic().
TEST_F(SoundTest, MusicFollowsItsScaleAndTheMusicVolume) {
    GameSettings::setMusicVolume(0.8f);
    manager->playMusic(song, 0.5f, true);
    EXPECT_FLOAT_EQ(manager->musicSource->volume, 0.4f);
    GameSettings::setMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(manager->musicSource->volume, 0.25f);
    EXPECT_TRUE(manager->musicSource->loop);
}

// The fade climbs to the scale given to playMusic(), not to 1, so half of the one-second fade
// stands at 0.25 of the final 0.5.
TEST_F(SoundTest, MusicFadesInLinearly) {
    manager->playMusic(song, 0.5f, true);
    bool done = false;
    manager->fadeInMusic(1, [&] { done = true; });
    // The volume falls to zero inside the call, before a frame has run, so the music is not heard
    // at full volume first.
    EXPECT_FLOAT_EQ(manager->musicSource->volume, 0);
    stepSeconds(0.5);
    EXPECT_NEAR(manager->musicSource->volume, 0.25f, 0.01f);
    EXPECT_FALSE(done);
    // Brings the total to 1.05 s, just past the fade, when the volume is exact and the callback
    // has run.
    stepSeconds(0.55);
    EXPECT_FLOAT_EQ(manager->musicSource->volume, 0.5f);
    EXPECT_TRUE(done);
}

// Fading out changes the volume and nothing else: the source goes on playing at zero. An empty
// callback is accepted.
TEST_F(SoundTest, MusicFadesOutButKeepsPlaying) {
    manager->playMusic(song, 1, true);
    manager->fadeOutMusic(0.5f, {});
    stepSeconds(0.6);
    EXPECT_FLOAT_EQ(manager->musicSource->volume, 0);
    EXPECT_TRUE(manager->musicSource->isPlaying());
}

TEST_F(SoundTest, AnAdvertisementPausesAndSilencesEverything) {
    manager->playMusic(song, 1, true);
    manager->playClip(coin, 1);
    // Lets the coin start, so there is a playing pool source for the advertisement to pause.
    step();
    // Events act within the trigger call, so the state is checked without a step in between.
    AdActionEvent::trigger(AdActionEvent::AdAction::Show, AdFormat::Interstitial);
    EXPECT_FALSE(manager->musicSource->isPlaying());
    EXPECT_TRUE(manager->soundSources[0]->isPaused());
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0);
    AdActionEvent::trigger(AdActionEvent::AdAction::Hide, AdFormat::Interstitial);
    EXPECT_TRUE(manager->musicSource->isPlaying());
    EXPECT_FALSE(manager->soundSources[0]->isPaused());
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
}

// The manager must tell its own pause from the caller's: music paused before Show stays paused
// after Hide, while the listener volume still returns to 1.
TEST_F(SoundTest, MusicPausedBeforeAnAdvertisementStaysPaused) {
    manager->playMusic(song, 1, true);
    manager->pauseMusic();
    AdActionEvent::trigger(AdActionEvent::AdAction::Show, AdFormat::Interstitial);
    AdActionEvent::trigger(AdActionEvent::AdAction::Hide, AdFormat::Interstitial);
    EXPECT_TRUE(manager->musicSource->isPaused());
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
}

// Hide does not depend on an earlier Show. It unpauses the pool and sets the listener to 1, not
// back to the 0.3 it had before.
TEST_F(SoundTest, AHideWithoutAShowRestoresThePoolAndListener) {
    engine::AudioListener::setVolume(0.3f);
    manager->soundSources[1]->pause();
    AdActionEvent::trigger(AdActionEvent::AdAction::Hide, AdFormat::Interstitial);
    EXPECT_FALSE(manager->soundSources[1]->isPaused());
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
}

TEST_F(SoundTest, ASoundPlayerWithPlayOncePlaysOnlyTheFirstShow) {
    GameObject* go = GameObject::create("jingle");
    // Off until the request and playOnce are set, since activation is what makes the player start
    // its clip.
    go->setActive(false);
    auto* player = go->addComponent<SoundPlayer>();
    player->soundBuilder = request(coin);
    player->playOnce = true;
    go->setActive(true);
    step(2);
    EXPECT_EQ(starts("coin"), 1);
    // A second show of the same object. The count stays at 1 because hasPlayed outlives the
    // deactivation.
    go->setActive(false);
    go->setActive(true);
    step(2);
    EXPECT_EQ(starts("coin"), 1);
    EXPECT_TRUE(player->hasPlayed);
}

TEST_F(SoundTest, ASoundPlayerFadesAndPausesItsLastSource) {
    GameObject* go = GameObject::create("player");
    go->setActive(false);
    auto* player = go->addComponent<SoundPlayer>();
    // Keeps activation from starting anything, so the request can be filled in after the object is
    // on.
    player->playManually = true;
    go->setActive(true);
    player->soundBuilder = request(song);
    // Asks for a fade-in of one second: zero now, about 0.5 halfway, 1 at the end.
    player->playClip(1);
    // The manager is new in this test, so its first request takes pool index 0.
    AudioSource* source = manager->soundSources[0];
    EXPECT_FLOAT_EQ(source->volume, 0);
    stepSeconds(0.5);
    EXPECT_NEAR(source->volume, 0.5f, 0.02f);
    stepSeconds(0.6);
    EXPECT_FLOAT_EQ(source->volume, 1);
    // Fades for half a second first and pauses the source once it is silent, so both the volume
    // and the paused flag change.
    player->pause(0.5f);
    stepSeconds(0.6);
    EXPECT_FLOAT_EQ(source->volume, 0);
    EXPECT_TRUE(source->isPaused());
}

TEST_F(SoundTest, TheButtonAgentClicksThroughTheManager) {
    auto* agent = GameObject::create("button")->addComponent<ButtonSoundAgent>();
    agent->play();
    step();
    EXPECT_EQ(starts("click"), 1);
    // Once the manager is gone, play() must do nothing: the count stays at the one click from
    // before. The step lets the destruction take effect first.
    engine::Object::destroy(manager->gameObject());
    step();
    agent->play();
    step();
    EXPECT_EQ(starts("click"), 1);
}

// No sound agent is added here, so a button from the kit has to bring its own click.
TEST_F(SoundTest, TheKitsButtonsClickWhenPressed) {
    GameObject* canvas = scenekit::screenCanvas("Canvas", 0);
    engine::Button* button = scenekit::textButton("Button", canvas->transform(), "", {0, 0}, {200, 100},
                                                  scenekit::kAcceptColor);
    step();
    // Fires the click event directly, without going through the pointer.
    button->onClick.invoke();
    step();
    EXPECT_EQ(starts("click"), 1);
}

class MusicPlayerTest : public SoundTest {
protected:
    // Unlike SoundPlayer, which borrows a source from the manager's pool, this player uses the
    // AudioSource on its own object. The object is off while it is set up, so playManually decides
    // whether activation starts the song.
    MusicPlayer* makePlayer(bool playOnce, bool playManually = false) {
        GameObject* go = GameObject::create("lobbyMusic");
        go->setActive(false);
        auto* source = go->addComponent<AudioSource>();
        source->clip = song;
        auto* player = go->addComponent<MusicPlayer>();
        player->soundBuilder = request(song);
        player->playOnce = playOnce;
        player->playManually = playManually;
        go->setActive(true);
        return player;
    }
};

// Two activations give two starts, or one when playOnce is set.
TEST_F(MusicPlayerTest, ShowsStartAgainUnlessPlayOnce) {
    for (bool once : {false, true}) {
        SCOPED_TRACE(once);
        mixer().clearPlayed();
        MusicPlayer* player = makePlayer(once);
        step(2);
        EXPECT_EQ(starts("song"), 1);
        player->gameObject()->setActive(false);
        player->gameObject()->setActive(true);
        step(2);
        EXPECT_EQ(starts("song"), once ? 1 : 2);
        // Removes this row's player before the next one is made, so it cannot add to the next
        // count.
        engine::Object::destroy(player->gameObject());
        step();
    }
}

// The fade ends at scale times music volume, 0.5 * 0.6 = 0.3, so halfway through the half second
// it stands at 0.15.
TEST_F(MusicPlayerTest, AFadedPlayRampsToTheMusicVolume) {
    GameSettings::setMusicVolume(0.6f);
    MusicPlayer* player = makePlayer(false, true);
    player->soundBuilder.volumeScale = 0.5f;
    player->playClip(0.5f);
    EXPECT_FLOAT_EQ(player->audioSource->volume, 0);
    stepSeconds(0.25);
    EXPECT_NEAR(player->audioSource->volume, 0.15f, 0.01f);
    stepSeconds(0.3);
    EXPECT_FLOAT_EQ(player->audioSource->volume, 0.3f);
}

// A new play must cancel the running pause. The pause has 0.7 s of its fade left when playClip()
// is called, and the 1.5 s that follow outlast it, so a surviving fade would leave the source
// paused or quiet. The row with 0 covers a play without a fade of its own.
TEST_F(MusicPlayerTest, APlayAfterAFadingPauseIsNotSilencedByIt) {
    for (float fadeIn : {0.5f, 0.0f}) {
        SCOPED_TRACE(fadeIn);
        MusicPlayer* player = makePlayer(false);
        step(2);
        player->pause(1);
        stepSeconds(0.3);
        player->playClip(fadeIn);
        stepSeconds(1.5);
        EXPECT_TRUE(player->audioSource->isPlaying());
        EXPECT_FLOAT_EQ(player->audioSource->volume, 1);
        engine::Object::destroy(player->gameObject());
        step();
    }
}

// Hide resumes music that Show itself stopped. After pause(0), which pauses at once, the same pair
// of events leaves the source paused.
TEST_F(MusicPlayerTest, AnAdvertisementHoldsOnlyPlayingMusic) {
    MusicPlayer* player = makePlayer(false);
    step(2);
    AdActionEvent::trigger(AdActionEvent::AdAction::Show, AdFormat::Rewarded);
    EXPECT_FALSE(player->audioSource->isPlaying());
    AdActionEvent::trigger(AdActionEvent::AdAction::Hide, AdFormat::Rewarded);
    EXPECT_TRUE(player->audioSource->isPlaying());
    player->pause(0);
    AdActionEvent::trigger(AdActionEvent::AdAction::Show, AdFormat::Rewarded);
    AdActionEvent::trigger(AdActionEvent::AdAction::Hide, AdFormat::Rewarded);
    EXPECT_TRUE(player->audioSource->isPaused());
}

// In contrast to the manager's playClip(), the delay is not divided by the speed: at speed 2 a
// delay of 2 still takes 2 s, not 1. The checks at 1.9 and 2.1 s bracket it.
TEST_F(MusicPlayerTest, ARequestDelayIgnoresTheGameSpeed) {
    GameHelper::setTimeScale(2);
    MusicPlayer* player = makePlayer(false, true);
    player->soundBuilder.delay = 2;
    player->playClip();
    stepSeconds(1.9);
    EXPECT_EQ(starts("song"), 0);
    stepSeconds(0.2);
    EXPECT_EQ(starts("song"), 1);
    GameHelper::setTimeScale(1);
}

// The length comes from the request's clip: 0 while there is none, then the song's 30 seconds.
TEST_F(MusicPlayerTest, LengthIsZeroWithoutAClip) {
    auto* player = GameObject::create("empty")->addComponent<MusicPlayer>();
    player->playManually = true;
    EXPECT_FLOAT_EQ(player->getLength(), 0);
    player->soundBuilder.clip = song;
    EXPECT_FLOAT_EQ(player->getLength(), 30);
}

TEST_F(SoundTest, TheVolumeDispatcherFollowsTheEffectsVolume) {
    GameObject* go = GameObject::create("speaker");
    go->setActive(false);
    auto* source = go->addComponent<AudioSource>();
    source->playOnAwake = false;
    go->addComponent<SoundVolumeDispatcher>();
    // Set before activation, so the first check shows that the dispatcher reads the current volume
    // when it comes on. The second change must then arrive without a step.
    GameSettings::setSoundFxVolume(0.4f);
    go->setActive(true);
    EXPECT_FLOAT_EQ(source->volume, 0.4f);
    GameSettings::setSoundFxVolume(0.7f);
    EXPECT_FLOAT_EQ(source->volume, 0.7f);
}

// The checks at 0.4 and 0.6 s bracket the delay of 0.5 s.
TEST_F(SoundTest, TheDelayPlayerStartsItsSourceLater) {
    GameObject* go = GameObject::create("late");
    go->setActive(false);
    auto* source = go->addComponent<AudioSource>();
    source->clip = coin;
    go->addComponent<DelayAudioPlayer>()->delay = 0.5f;
    go->setActive(true);
    stepSeconds(0.4);
    EXPECT_EQ(starts("coin"), 0);
    stepSeconds(0.2);
    EXPECT_EQ(starts("coin"), 1);
}

}  // namespace
