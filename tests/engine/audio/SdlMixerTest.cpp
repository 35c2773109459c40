/*
 * Runs SdlMixer on an opened audio device and checks its channel handling and its use by
 * AudioSource. The fixture chooses the driver, writes a short WAV, opens the device and afterwards
 * takes everything down in reverse. Tests skip themselves if the device did not open. One drives
 * the mixer directly through handles, the other goes through a source and the engine's frames.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "AudioTestFiles.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlMixer.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

// The real mixer on SDL's dummy audio driver: no sound card needed, but SDL_mixer does the work.
class DeviceSounds : public engine::testing::EngineFixture {
protected:
    DeviceSounds() {
        // The last argument 0 keeps a driver already chosen in the environment. This has to come
        // before the device is opened, when SDL reads the variable.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        root_ = std::filesystem::temp_directory_path() /
                (std::string("rollbound-mixer-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        audio_test::writeWav(root_ / "audio/boom.wav", 22050, 0.25);
        AudioClip::setAssetsRoot(root_);
        opened_ = Audio::openDevice();
    }
    ~DeviceSounds() override {
        engine_.reset();  // sources stop before the device goes
        Audio::closeDevice();
        AudioClip::setAssetsRoot(std::filesystem::path(ROLLBOUND_SOURCE_DIR) / "assets");
        std::filesystem::remove_all(root_);
    }
    std::filesystem::path root_;
    bool opened_ = false;
};

TEST_F(DeviceSounds, SoundsTakeChannelsAndTheCountGrowsWhenAllAreBusy) {
    if (!opened_) GTEST_SKIP() << "no SDL audio driver";
    SdlMixer& mixer = *Audio::deviceMixer();
    auto boom = AudioClip::load("boom");
    ASSERT_NE(boom, nullptr);
    EXPECT_NEAR(boom->length(), 0.25f, 1e-3);  // from the decoded chunk this time
    ASSERT_NE(boom->chunk(), nullptr);

    std::vector<Mixer::Handle> sounds;
    // The sounds loop, so none ends by itself and frees a channel while the others are being
    // started.
    for (int i = 0; i < 40; ++i) sounds.push_back(mixer.start(*boom, 0.5f, true, 0));
    EXPECT_GE(mixer.channelCount(), 40);
    for (Mixer::Handle h : sounds) EXPECT_GE(mixer.channelOf(h), 0);
    int channel = mixer.channelOf(sounds[0]);
    mixer.stop(sounds[0]);
    // A handle whose sound has been stopped no longer has a channel and gives -1.
    EXPECT_EQ(mixer.channelOf(sounds[0]), -1);
    Mixer::Handle next = mixer.start(*boom, 1, false, 0);
    EXPECT_EQ(mixer.channelOf(next), channel);  // the freed channel is taken again
    mixer.stop(sounds[0]);                      // stopping an old sound leaves the new one alone
    EXPECT_EQ(mixer.channelOf(next), channel);
    // The first handle was stopped before; stopping it again has no effect.
    for (Mixer::Handle h : sounds) mixer.stop(h);
    mixer.stop(next);
}

TEST_F(DeviceSounds, SourcesPlayOnTheDeviceAndKeepFrameTime) {
    if (!opened_) GTEST_SKIP() << "no SDL audio driver";
    auto* s = GameObject::create("speaker")->addComponent<AudioSource>();
    s->playOnAwake = false;
    s->clip = AudioClip::load("boom");
    s->play();
    EXPECT_EQ(&engine().system<AudioSystem>().mixer(), Audio::deviceMixer());
    // With a device open the system uses its mixer, and the silent one records nothing.
    EXPECT_TRUE(engine().system<AudioSystem>().silentMixer().played().empty());
    // 0.25 s is 30 frames. The source ends by counted frames, however quickly the test steps
    // through them in real time.
    step(29);
    EXPECT_TRUE(s->isPlaying());
    step();
    EXPECT_FALSE(s->isPlaying());
}

}  // namespace
