#pragma once
// A sound and its length. Loaded from assets/audio/<name>.wav or .ogg; the length comes from the file
// (or from the decoded chunk while the audio device is open). A clip made with a length only is silent
// but keeps time like any other (tests, placeholders).
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    static std::shared_ptr<AudioClip> create(std::string name, float length);
    // nullptr, with a warning, when the name is unsafe, no file exists or it cannot be read.
    static std::shared_ptr<AudioClip> load(std::string_view name);

    // The resources' assets root unless set.
    static const std::filesystem::path& assetsRoot();
    static void setAssetsRoot(std::filesystem::path root);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    const std::filesystem::path& file() const { return file_; }

    // The decoded sound for the SDL mixer, loaded on first use while the device is open; nullptr for a
    // silent clip or when decoding fails (logged once).
    Mix_Chunk* chunk();
    // Frees the decoded sound (the device is closing).
    void releaseChunk();

private:
    AudioClip(std::string name, float length, std::filesystem::path file);

    std::string name_;
    float length_;
    std::filesystem::path file_;
    Mix_Chunk* chunk_ = nullptr;
    bool chunkFailed_ = false;
};

}  // namespace engine
