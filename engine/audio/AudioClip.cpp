/*
 * Finds a clip's file by name, works out how long it lasts and decodes it for the mixer while the
 * device is open. load() checks the name, then takes the length from the decoded chunk or, failing
 * that, from the file itself, so a clip can keep time without a device. The length helpers return
 * -1 for data they cannot read. chunk() registers a decoded clip with Audio and releaseChunk()
 * undoes that, so closing the device can free what is still decoded.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <span>

#include "engine/audio/Audio.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/platform/Debug.h"
#include "engine/platform/StreamText.h"

#include "engine/resources/Resources.h"

namespace engine {
namespace {

// Empty: follow the resources' assets root.
std::filesystem::path& rootSetting() {
    static std::filesystem::path root;
    return root;
}

bool safeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // The <= lets a trailing slash be seen: for "sfx/" the last pass starts at 4, the size, finds
    // an empty part and refuses the name.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::uint64_t readLe(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    // Takes the highest byte first: 44 AC 00 00 gives 0xAC44, or 44100.
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// Ogg Vorbis: the sample rate from the identification header, the sample count from the last page.
float oggVorbisLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text = readStreamText(in, file);
    const std::span<const unsigned char> bytes(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    if (bytes.size() < 58 || std::string_view(reinterpret_cast<const char*>(bytes.data()), 4) != "OggS") return -1;
    // An Ogg page header is 27 bytes plus a segment table whose size is in byte 26; the first
    // packet follows.
    std::size_t packet = 27 + bytes[26];
    if (packet + 16 > bytes.size() || bytes[packet] != 1 ||
        std::string_view(reinterpret_cast<const char*>(&bytes[packet + 1]), 6) != "vorbis")
        return -1;
    auto rate = static_cast<double>(readLe(&bytes[packet + 12], 4));
    // Searches backwards for the last page. Starting 14 bytes from the end keeps the 8-byte sample
    // position at i + 6 inside the data. A position of 88200 at 44100 Hz gives 2 seconds.
    for (std::size_t i = bytes.size() - 14; i > 0; --i) {
        if (bytes[i] == 'O' && bytes[i + 1] == 'g' && bytes[i + 2] == 'g' && bytes[i + 3] == 'S') {
            auto samples = static_cast<double>(readLe(&bytes[i + 6], 8));
            return rate > 0 ? static_cast<float>(samples / rate) : -1;
        }
    }
    return -1;
}

float wavLength(const std::filesystem::path& file) {
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &wav, &buffer, &length)) return -1;
    SDL_FreeWAV(buffer);
    // Bytes per second: 44100 Hz, 2 channels and 16 bits make 176400, so 352800 bytes last 2
    // seconds.
    double frame = wav.freq * wav.channels * (SDL_AUDIO_BITSIZE(wav.format) / 8.0);
    return frame > 0 ? static_cast<float>(length / frame) : -1;
}

float chunkLength(const Mix_Chunk* chunk) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk || !mix().querySpec(&freq, &format, &channels)) return -1;
    // SDL_mixer converts chunks to the device's format on loading, so alen is divided by the
    // device's byte rate, not the file's.
    double frame = freq * channels * (SDL_AUDIO_BITSIZE(format) / 8.0);
    return frame > 0 ? static_cast<float>(chunk->alen / frame) : -1;
}

}  // namespace

AudioClip::AudioClip(std::string name, float length, std::filesystem::path file)
    : name_(std::move(name)), length_(std::isfinite(length) && length > 0 ? length : 0), file_(std::move(file)) {}

AudioClip::~AudioClip() { releaseChunk(); }

std::shared_ptr<AudioClip> AudioClip::create(std::string name, float length) {
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), length, {}));
}

std::shared_ptr<AudioClip> AudioClip::load(std::string_view name) {
    if (!safeName(name)) {
        Debug::logWarning("AudioClip.load: \"" + std::string(name) + "\" is not a clip name under assets/audio/");
        return nullptr;
    }
    for (const char* ext : {".wav", ".ogg"}) {
        std::filesystem::path file = assetsRoot() / "audio" / (std::string(name) + ext);
        std::error_code ec;
        // With the error code a failed lookup counts as no file instead of throwing. The first
        // file found decides: an unreadable .wav does not fall back to .ogg.
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        auto clip = std::shared_ptr<AudioClip>(new AudioClip(std::string(name), 0, file));
        float length = -1;
        if (Audio::deviceOpen()) length = chunkLength(clip->chunk());
        if (length < 0) length = std::string_view(ext) == ".wav" ? wavLength(file) : oggVorbisLength(file);
        if (length < 0) {
            Debug::logWarning("AudioClip.load: cannot read assets/audio/" + std::string(name) + ext);
            return nullptr;
        }
        clip->length_ = length;
        return clip;
    }
    Debug::logWarning("AudioClip.load: no assets/audio/" + std::string(name) + ".wav or .ogg");
    return nullptr;
}

const std::filesystem::path& AudioClip::assetsRoot() {
    return rootSetting().empty() ? Resources::assetsRoot() : rootSetting();
}
void AudioClip::setAssetsRoot(std::filesystem::path root) { rootSetting() = std::move(root); }

Mix_Chunk* AudioClip::chunk() {
    if (chunk_ || chunkFailed_ || file_.empty() || !Audio::deviceOpen()) return chunk_;
    chunk_ = mix().loadWav(file_.string().c_str());
    if (!chunk_) {
        chunkFailed_ = true;
        Debug::logError("AudioClip " + name_ + ": cannot decode " + file_.string() + ": " + SDL_GetError());
        return nullptr;
    }
    Audio::trackChunk(this);
    return chunk_;
}

void AudioClip::releaseChunk() {
    if (!chunk_) return;
    Audio::untrackChunk(this);
    mix().freeChunk(chunk_);
    // Cleared so that a second release does nothing and chunk() can decode again once the device
    // reopens.
    chunk_ = nullptr;
}

}  // namespace engine
