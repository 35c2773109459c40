/*
 * Checks how AudioClip finds a sound by name and how it learns its length. The fixture sets a
 * temporary assets root, the tests write sound files below its audio directory, and load takes
 * names relative to that directory without an extension. A load that fails returns null and logs
 * one warning, which the Debug sink collects.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AudioTestFiles.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Debug.h"

using namespace engine;

namespace {

class AudioClipFiles : public ::testing::Test {
protected:
    AudioClipFiles() {
        root_ = std::filesystem::temp_directory_path() /
                (std::string("rollbound-audio-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        AudioClip::setAssetsRoot(root_);
        Debug::setEnabled(false);
        // The sink still receives messages while Debug is disabled, which lets the tests count
        // warnings. It captures this and must be removed in the destructor.
        Debug::setSink([this](LogType t, std::string_view m) {
            if (t == LogType::Warning) warnings.emplace_back(m);
        });
    }
    ~AudioClipFiles() override {
        Debug::setSink(nullptr);
        Debug::setEnabled(true);
        AudioClip::setAssetsRoot(std::filesystem::path(ROLLBOUND_SOURCE_DIR) / "assets");
        std::filesystem::remove_all(root_);
    }
    std::filesystem::path root_;
    std::vector<std::string> warnings;
};

TEST_F(AudioClipFiles, LengthComesFromTheFile) {
    audio_test::writeWav(root_ / "audio/click.wav", 22050, 0.5);
    // 3 * 44100 + 22050 samples at 44100 per second make 3.5 s.
    audio_test::writeOggVorbisHeaders(root_ / "audio/music/theme.ogg", 44100, 44100 * 3 + 22050);
    auto click = AudioClip::load("click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->name(), "click");
    EXPECT_NEAR(click->length(), 0.5f, 1e-4);
    auto theme = AudioClip::load("music/theme");
    ASSERT_NE(theme, nullptr);
    EXPECT_NEAR(theme->length(), 3.5f, 1e-4);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(AudioClipFiles, MissingUnreadableAndUnsafeNamesGiveNoClip) {
    audio_test::writeFile(root_ / "audio/broken.wav", {'n', 'o', 'p', 'e'});
    // A real sound just above the audio directory, so ../outside is refused for its form and not
    // because the file is absent.
    audio_test::writeWav(root_ / "outside.wav", 22050, 0.5);
    for (const char* name : {"absent", "broken", "../outside", "/tmp/x", "a//b", ""}) {
        SCOPED_TRACE(name);
        warnings.clear();
        EXPECT_EQ(AudioClip::load(name), nullptr);
        EXPECT_EQ(warnings.size(), 1u);
    }
}

TEST(AudioClipMade, KeepsItsLengthAndClampsBadOnes) {
    EXPECT_FLOAT_EQ(AudioClip::create("beep", 1.25f)->length(), 1.25f);
    // A negative length becomes 0.
    EXPECT_FLOAT_EQ(AudioClip::create("bad", -3)->length(), 0);
    // A clip made in code has a length but no decoded sound data.
    EXPECT_EQ(AudioClip::create("silent", 1)->chunk(), nullptr);
}

}  // namespace
