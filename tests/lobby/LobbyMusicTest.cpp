// The lobby's playlist taking the music over from the start scene's tune, heard through the silent mixer:
// one tune at a time, the tracks in turn, and the music switch obeyed, fades included.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/testing/EngineFixture.h"
#include "src/core/events/EventPayloads.h"
#include "src/data/settings/GameSettings.h"
#include "src/lobby/settings/BgmMeta.h"
#include "src/lobby/settings/SettingSwitches.h"
#include "src/ui/audio/MusicPlayer.h"
#include "src/ui/audio/SoundManager.h"

namespace game {
namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;

// Plays the lobby's playlist against the start scene's tune and judges the result by what the
// silent mixer holds, not by the components' own word. LobbyMusic builds the SoundManager with its
// sources and the tune, and placePlaylist adds a BgmMeta with two short tracks. While the playlist
// is there it holds the tune; destroying or disabling it lets the tune go on. Advertisement events
// and the music switch are then thrown in at awkward moments of that exchange.
AudioSource* quietSource(GameObject* parent, const char* name) {
    auto* source = GameObject::create(name, parent->transform())->addComponent<AudioSource>();
    source->playOnAwake = false;
    return source;
}

SoundBuilder track(std::shared_ptr<AudioClip> clip, float volumeScale = 1) {
    SoundBuilder b;
    b.clip = std::move(clip);
    b.volumeScale = volumeScale;
    b.loop = true;  // the playlist plays each track once all the same
    return b;
}

// The start scene's set-up: the manager with its music source and the looping tune on a player of its own.
class LobbyMusic : public engine::testing::EngineFixture {
protected:
    LobbyMusic() {
        GameObject* go = GameObject::create("SoundManager");
        // Put together while inactive, so that the components wake only at the end, with their
        // sources and the tune already set.
        go->setActive(false);
        manager = go->addComponent<SoundManager>();
        manager->soundSources.push_back(quietSource(go, "OneShot"));
        manager->musicSource = quietSource(go, "Music");
        manager->stoppableSource = quietSource(go, "Stoppable");
        GameObject* tuneObject = GameObject::create("BackgroundMusic", go->transform());
        auto* source = tuneObject->addComponent<AudioSource>();
        source->playOnAwake = false;
        tune = tuneObject->addComponent<MusicPlayer>();
        tune->audioSource = source;
        // At 100 s the tune outlasts every test here, so it never falls silent by reaching its
        // end.
        tune->soundBuilder = track(AudioClip::create("tune", 100), 0.6f);
        tune->playOnce = true;
        manager->backgroundMusic = tune;
        go->setActive(true);
    }

    BgmMeta* placePlaylist(bool active = true) {
        GameObject* go = GameObject::create("LobbyMusic");
        // Inactive until listBgm is filled, or the component could wake with an empty playlist.
        go->setActive(false);
        auto* bgm = go->addComponent<BgmMeta>();
        bgm->listBgm = {track(first, 0.5f), track(second, 0.5f)};
        if (active) go->setActive(true);
        return bgm;
    }
    engine::SilentMixer& mixer() { return engine().system<engine::AudioSystem>().silentMixer(); }
    // The clips heard now: started, not paused.
    std::vector<std::string> heard() {
        // Comparing the whole list also fixes the number of sounds, so two tunes at once fail even
        // when the right one is among them.
        std::vector<std::string> clips;
        for (const auto& [handle, sound] : mixer().sounds())
            if (!sound.paused) clips.push_back(sound.clip);
        return clips;
    }
    float volumeOf(const std::string& clip) {
        for (const auto& [handle, sound] : mixer().sounds())
            if (sound.clip == clip && !sound.paused) return sound.volume;
        // No volume is negative, so -1 tells a clip that is not heard from one playing at volume
        // 0.
        return -1;
    }

    // The lengths set the timing below: with the one-second gap the next track follows after 4 s,
    // then after 3 s.
    std::shared_ptr<AudioClip> first = AudioClip::create("first", 3);
    std::shared_ptr<AudioClip> second = AudioClip::create("second", 2);
    SoundManager* manager = nullptr;
    MusicPlayer* tune = nullptr;
};

using Heard = std::vector<std::string>;

TEST_F(LobbyMusic, ThePlaylistTakesOverTheTuneAndGivesItBack) {
    step(3);
    EXPECT_EQ(heard(), Heard{"tune"});
    BgmMeta* bgm = placePlaylist();
    step(2);
    EXPECT_EQ(heard(), Heard{"first"});
    // Paused rather than stopped, so that it can go on from the same place later.
    EXPECT_TRUE(tune->audioSource->isPaused());
    // Each track once, then a second's gap, then the next, round and round.
    stepSeconds(3.2);
    // The 3 s track has ended by 3.2 s and the gap lasts until about 4 s. At 4.2 s the second
    // track is on; it ends near 6 s, and after its gap the first is back by 7.3 s.
    EXPECT_EQ(heard(), Heard{});
    stepSeconds(1.0);
    EXPECT_EQ(heard(), Heard{"second"});
    stepSeconds(3.1);
    EXPECT_EQ(heard(), Heard{"first"});
    // track() asks for a loop, so the playlist has to switch it off on the source. A looping track
    // would never come to its end and the gap.
    EXPECT_FALSE(manager->musicSource->loop);
    // Leaving the lobby: the playlist stops and the tune goes on where it was.
    engine::Object::destroy(bgm->gameObject());
    step();
    EXPECT_EQ(heard(), Heard{"tune"});
    EXPECT_FALSE(manager->musicSource->isPlaying());
}

TEST_F(LobbyMusic, ADisabledPlaylistPausesAndComesBackWithTheNextTrack) {
    step(3);
    BgmMeta* bgm = placePlaylist();
    step(2);
    bgm->gameObject()->setActive(false);
    // No frame is stepped in between: disabling the playlist must bring the tune back within the
    // call itself.
    EXPECT_EQ(heard(), Heard{"tune"});
    bgm->gameObject()->setActive(true);
    step(2);
    EXPECT_EQ(heard(), Heard{"second"});
}

TEST_F(LobbyMusic, APlaylistPlacedBeforeTheTuneStartedKeepsItForLater) {
    // No frame has run yet, so the tune has not begun when the playlist takes over. It must not
    // start over the playlist, yet must still start once the playlist is gone.
    BgmMeta* bgm = placePlaylist();
    step(3);
    EXPECT_EQ(heard(), Heard{"first"});
    engine::Object::destroy(bgm->gameObject());
    step(2);
    EXPECT_EQ(heard(), Heard{"tune"});
}

TEST_F(LobbyMusic, AnAdvertisementEndingWhileHeldDoesNotBringTheTuneBack) {
    step(3);
    AdActionEvent::trigger(AdActionEvent::AdAction::Show, AdFormat::Interstitial);
    // Placed while the advertisement is showing, so two things hold the tune at once. The end of
    // the advertisement may lift only its own hold.
    BgmMeta* bgm = placePlaylist();
    step(2);
    AdActionEvent::trigger(AdActionEvent::AdAction::Hide, AdFormat::Interstitial);
    EXPECT_EQ(heard(), Heard{"first"});
    engine::Object::destroy(bgm->gameObject());
    step();
    EXPECT_EQ(heard(), Heard{"tune"});
}

TEST_F(LobbyMusic, AnAdvertisementHoldsTheTrackAndTheNextWaitsForItsEnd) {
    step(3);
    placePlaylist();
    step(2);
    stepSeconds(1.0);
    AdActionEvent::trigger(AdActionEvent::AdAction::Show, AdFormat::Rewarded);
    // Longer than the 2 s the track has left, so a playlist that went by the clock alone would
    // have moved on during the advertisement.
    stepSeconds(5.0);
    EXPECT_EQ(heard(), Heard{});
    AdActionEvent::trigger(AdActionEvent::AdAction::Hide, AdFormat::Rewarded);
    step();
    EXPECT_EQ(heard(), Heard{"first"});
    // The track has now played about 1 + 1.8 = 2.8 s of its 3 s. The next 1.3 s take it past its
    // end and the one-second gap, to about 4.1 s.
    stepSeconds(1.8);
    EXPECT_EQ(heard(), Heard{"first"});
    stepSeconds(1.3);
    EXPECT_EQ(heard(), Heard{"second"});
}

TEST_F(LobbyMusic, TheMusicSwitchHoldsThroughTheFadeIn) {
    // Switched at the start, halfway through the fade, and after it; the fade ends on the switch's side.
    struct Case {
        bool startsOn;
        double switchAfter;
        float beforeSwitch;
        float atEnd;
    };
    // The fade-in takes a second up to the track's 0.5, so halfway it stands at 0.25. With the
    // music off the volume is 0 throughout, however far the fade has come.
    for (const Case c : {Case{false, 0.5, 0.0f, 0.5f}, Case{true, 0.5, 0.25f, 0.0f}, Case{true, 1.5, 0.5f, 0.0f}, Case{false, 1.5, 0.0f, 0.5f}}) {
        SCOPED_TRACE(c.startsOn);
        SCOPED_TRACE(c.switchAfter);
        // Set anew in each round, as the switch at the end of the round before left the setting
        // changed.
        GameSettings::setMusicVolume(c.startsOn ? 1.0f : 0.0f);
        BgmMeta* bgm = placePlaylist();
        step(1);
        step(1);  // the first pick is one frame late
        stepSeconds(c.switchAfter);
        EXPECT_NEAR(volumeOf("first"), c.beforeSwitch, 0.02f);
        SettingSwitches::toggleMusic();
        // Outlasts what is left of the fade, so a fade still writing its own target would show up
        // as the wrong volume.
        stepSeconds(1.1);
        EXPECT_FLOAT_EQ(volumeOf("first"), c.atEnd);
        engine::Object::destroy(bgm->gameObject());
        step();
    }
}

TEST_F(LobbyMusic, TheTuneFollowsTheSwitchWhileHeld) {
    step(3);
    BgmMeta* bgm = placePlaylist();
    step(2);
    // Switched while the tune is paused, so the change has to be kept for it and must show when it
    // resumes.
    SettingSwitches::toggleMusic();
    engine::Object::destroy(bgm->gameObject());
    step();
    EXPECT_FLOAT_EQ(volumeOf("tune"), 0.0f);
    SettingSwitches::toggleMusic();
    step();
    // Back to the tune's own 0.6 and not to full volume: the switch multiplies the scale and does
    // not replace it.
    EXPECT_FLOAT_EQ(volumeOf("tune"), 0.6f);
}

}  // namespace
}  // namespace game
