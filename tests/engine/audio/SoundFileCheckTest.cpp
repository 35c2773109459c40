// Sound files judged before they are played: every shipped sound passes, and each kind of damage is named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/audio/SoundFileCheck.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// Reads the file in binary mode, since text mode may alter bytes on some platforms and so upset
// sizes and checksums. A file that cannot be opened gives an empty string, not an error.
std::string shipped(const std::string& name) {
    std::ifstream in(Resources::assetsRoot() / "audio" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SoundFileCheck, EveryShippedSoundPasses) {
    // Counts the files judged, so that a folder without .wav or .ogg files fails at the end
    // instead of passing with nothing checked.
    int sounds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::assetsRoot() / "audio")) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".wav" && ext != ".ogg") continue;
        ++sounds;
        EXPECT_EQ(soundFileFault(shipped(entry.path().filename().string()), ext), "") << entry.path();
    }
    EXPECT_GT(sounds, 0);
}

TEST(SoundFileCheck, EachDamageIsNamed) {
    const std::string wav = shipped("reward.wav");
    const std::string ogg = shipped("music_lobby.ogg");
    // Takes the bytes by value, so each case damages its own copy. Offsets 0, 20 and 43 rely on
    // the plain 44-byte WAV header: the RIFF mark, the format tag (1 is PCM) and the top byte of
    // the little-endian data size, where 0x7f claims about 2 GB.
    auto with = [](std::string bytes, std::size_t at, char value) {
        bytes[at] = value;
        return bytes;
    };
    struct Case {
        const char* name;
        std::string bytes;
        const char* ext;
        const char* fault;
    };
    const Case cases[] = {
        {"a WAV cut short", wav.substr(0, wav.size() - 3), ".wav", "does not match its header"},
        {"a WAV that is not PCM", with(wav, 20, 2), ".wav", "not a PCM format"},
        {"a WAV without RIFF", with(wav, 0, 'X'), ".wav", "not a WAV file"},
        {"a WAV whose data runs past its end", with(wav, 43, '\x7f'), ".wav", "runs past the end"},
        {"an Ogg page flipped", with(ogg, ogg.size() / 2, static_cast<char>(ogg[ogg.size() / 2] ^ 1)), ".ogg", "checksum"},
        {"an Ogg cut short", ogg.substr(0, ogg.size() - 10), ".ogg", "cut short"},
        {"an Ogg without its start", ogg.substr(1), ".ogg", "not an Ogg file"},
        {"a format the game does not play", wav, ".mp3", "not a sound format"},
    };
    // Only a part of the message is looked for; an empty answer fails too.
    for (const Case& c : cases) EXPECT_NE(soundFileFault(c.bytes, c.ext).find(c.fault), std::string::npos) << c.name << ": " << soundFileFault(c.bytes, c.ext);
}

}  // namespace
}  // namespace engine
