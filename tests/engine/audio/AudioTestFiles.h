/*
 * Builds sound files byte by byte, so that the audio tests need no recorded ones. The put helpers
 * append numbers and text to a buffer, the two format writers assemble their headers with them,
 * and writeFile puts the finished buffer on disk.
 */
#pragma once
// Small sound files written for tests: a PCM WAV and the two pages of an Ogg Vorbis stream that carry
// its length (identification header and last granule position).
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace audio_test {

// Appends the number with its lowest byte first, as both formats require. Shifting a 64-bit value
// by 64 or more is undefined, so bytes from the ninth on are written as 0; the run of 12 zero
// bytes in the Vorbis header depends on this.
inline void put(std::vector<unsigned char>& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(i < 8 ? static_cast<unsigned char>(v >> (8 * i)) : 0);
}
inline void put(std::vector<unsigned char>& out, const std::string& s) { out.insert(out.end(), s.begin(), s.end()); }

// Creates the parent directories first, so callers can name a file in a directory that does not
// exist yet.
inline void writeFile(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// Mono 16-bit PCM of the given length, a quiet square wave.
inline void writeWav(const std::filesystem::path& file, int rate, double seconds) {
    // A fraction of a sample is dropped: 22050 Hz for 0.5 s gives 11025 samples, or 22050 bytes of
    // data.
    auto samples = static_cast<std::uint32_t>(rate * seconds);
    std::vector<unsigned char> b;
    put(b, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36, plus two bytes per sample.
    put(b, 36 + samples * 2, 4);
    put(b, "WAVEfmt ");
    put(b, 16, 4);
    put(b, 1, 2);
    put(b, 1, 2);
    put(b, static_cast<std::uint32_t>(rate), 4);
    put(b, static_cast<std::uint32_t>(rate) * 2, 4);
    put(b, 2, 2);
    put(b, 16, 2);
    put(b, "data");
    put(b, samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) put(b, (i / 50) % 2 ? 2000 : static_cast<std::uint16_t>(-2000), 2);
    writeFile(file, b);
}

inline void oggPage(std::vector<unsigned char>& b, std::uint64_t granule, const std::vector<unsigned char>& packet) {
    put(b, "OggS");
    b.push_back(0);
    b.push_back(0);
    put(b, granule, 8);
    put(b, 1, 4);
    put(b, 0, 4);
    put(b, 0, 4);
    // The packet is a single segment with a one-byte length, so it must stay below 255 bytes; 255
    // would mean that it continues.
    b.push_back(1);
    b.push_back(static_cast<unsigned char>(packet.size()));
    b.insert(b.end(), packet.begin(), packet.end());
}

inline void writeOggVorbisHeaders(const std::filesystem::path& file, int rate, std::uint64_t samples) {
    std::vector<unsigned char> id;
    id.push_back(1);
    put(id, "vorbis");
    put(id, 0, 4);
    id.push_back(2);
    put(id, static_cast<std::uint32_t>(rate), 4);
    put(id, 0, 12);
    id.push_back(0xb8);
    id.push_back(1);
    std::vector<unsigned char> b;
    oggPage(b, 0, id);
    // The last granule position is the total sample count, and dividing it by the rate gives the
    // length. The packet itself is filler.
    oggPage(b, samples, {0, 0, 0, 0});
    writeFile(file, b);
}

}  // namespace audio_test
