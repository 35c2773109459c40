/*
 * Walks the structure of WAV or Ogg bytes and returns the first fault as text, or an empty string.
 * soundFileFault picks the walk by extension. le32 and le16 read little-endian fields without a
 * bounds check, so the walks compare lengths before they call them.
 */
#include "engine/audio/SoundFileCheck.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

std::uint32_t le32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t le16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

std::string wavFault(std::string_view b) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return "not a WAV file (no RIFF/WAVE header)";
    // The header's size leaves out its own first 8 bytes: a file of 1044 bytes must say 1036. The
    // sum is made in 64 bits so that a size near the 32-bit limit cannot wrap to a small number.
    if (static_cast<std::uint64_t>(le32(b, 4)) + 8 != b.size()) return "its length does not match its header (cut short or padded)";
    std::uint16_t blockAlign = 0;
    for (std::size_t at = 12; at < b.size();) {
        if (b.size() - at < 8) return "a chunk is cut short";
        const std::string_view id = b.substr(at, 4);
        const std::uint64_t size = le32(b, at + 4);
        // At least 8 bytes are left here, so the subtraction cannot wrap below zero.
        if (size > b.size() - at - 8) return "chunk '" + std::string(id) + "' runs past the end";
        if (id == "fmt ") {
            if (size < 16) return "its format chunk is too short";
            const std::uint16_t format = le16(b, at + 8), channels = le16(b, at + 10), bits = le16(b, at + 22);
            const std::uint32_t rate = le32(b, at + 12), byteRate = le32(b, at + 16);
            blockAlign = le16(b, at + 20);
            // The derived fields must agree with the basic ones: 16-bit stereo at 44100 Hz needs a
            // blockAlign of 4 and a byteRate of 176400.
            if (format != 1 || channels < 1 || channels > 8 || (bits != 8 && bits != 16 && bits != 24 && bits != 32) ||
                rate < 8000 || rate > 192000 || blockAlign != channels * bits / 8 || byteRate != rate * blockAlign)
                return "its format is not a PCM format the game plays";
        } else if (id == "data") {
            // An accepted format has a blockAlign of at least 1, so 0 means that no format chunk
            // came yet. This test also keeps the remainder below from dividing by zero.
            if (blockAlign == 0) return "its samples come before their format";
            if (size % blockAlign != 0) return "its samples end inside a sample";
            return "";
        }
        // Chunks start at even offsets: one of 5 bytes moves at by 14, for header, content and a
        // padding byte.
        at += 8 + size + (size & 1);
    }
    return "it has no samples";
}

// The Ogg page checksum: CRC-32 of polynomial 0x04c11db7, not reflected, starting at 0.
std::uint32_t oggCrc(std::string_view page) {
    static constexpr std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        // Bytes 22 to 25 hold the checksum itself and count as zero in the sum.
        const unsigned char byte = (i >= 22 && i < 26) ? 0 : static_cast<unsigned char>(page[i]);
        crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xff];
    }
    return crc;
}

std::string oggFault(std::string_view b) {
    if (b.size() < 27 || b.substr(0, 4) != "OggS") return "not an Ogg file (no page at its start)";
    bool last = false;
    for (std::size_t at = 0; at < b.size();) {
        if (last) return "pages follow its last page";
        if (b.size() - at < 27 || b.substr(at, 4) != "OggS" || b[at + 4] != 0) return "a page is cut short or damaged";
        const std::size_t segments = static_cast<unsigned char>(b[at + 26]);
        if (b.size() - at < 27 + segments) return "a page is cut short";
        std::size_t length = 27 + segments;
        // Each table entry is the length of one segment: entries 255 and 10 make a page of 27 + 2
        // + 265 = 294 bytes.
        for (std::size_t s = 0; s < segments; ++s) length += static_cast<unsigned char>(b[at + 27 + s]);
        if (b.size() - at < length) return "a page is cut short";
        const std::string_view page = b.substr(at, length);
        if (oggCrc(page) != le32(page, 22)) return "a page fails its checksum";
        // Flag 0x04 marks the end of a stream; the next turn of the loop then refuses whatever
        // follows.
        last = (static_cast<unsigned char>(b[at + 5]) & 0x04) != 0;
        at += length;
    }
    return last ? "" : "it ends before its last page";
}

}  // namespace

std::string soundFileFault(std::string_view bytes, std::string_view extension) {
    if (extension == ".wav") return wavFault(bytes);
    if (extension == ".ogg") return oggFault(bytes);
    return "not a sound format the game plays";
}

}  // namespace engine
