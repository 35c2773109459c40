/*
 * Walks a write-ahead journal from start to end and keeps the pages of its sound commits, or says
 * why it is damaged. The constructor runs readHeader() first, because readFrames() needs the page
 * size, salts, checksum byte order and first chain value it leaves behind; a header that sets
 * damage_ ends the reading. The kept pages are views into the caller's bytes, which must outlive
 * their use.
 */
#include "engine/storage/WriteAheadLog.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t kHeaderSize = 32, kFrameHeaderSize = 24;
constexpr std::uint32_t kMagic = 0x377f0682, kFormat = 3007000;

// Header fields are big-endian whatever the checksums' order.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

}  // namespace

WriteAheadLog::WriteAheadLog(std::string_view bytes) {
    if (bytes.empty()) return;
    readHeader(bytes);
    if (damage_.empty()) readFrames(bytes);
}

std::uint32_t WriteAheadLog::word(std::string_view bytes, std::size_t at) const {
    if (bigEndianSums_) return bigEndian(bytes, at);
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return byte(3) << 24 | byte(2) << 16 | byte(1) << 8 | byte(0);
}

// The order of the two additions matters, since s1 takes in the s0 just updated. From {0, 0}, the
// words 1 and 2 give {1, 3}, and 3 and 4 then give {7, 14}. Sums wrap at 32 bits, and bytes past
// the last group of eight are not counted.
WriteAheadLog::Checksum WriteAheadLog::sum(std::string_view bytes, Checksum seed) const {
    for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
        seed.s0 += word(bytes, at) + seed.s1;
        seed.s1 += word(bytes, at + 4) + seed.s0;
    }
    return seed;
}

void WriteAheadLog::readHeader(std::string_view bytes) {
    // bigEndian() and word() index without a bounds check, so the length is tested before any
    // field is read.
    if (bytes.size() < kHeaderSize) {
        damage_ = "its header is cut short (" + std::to_string(bytes.size()) + " of 32 bytes)";
        return;
    }
    const std::uint32_t magic = bigEndian(bytes, 0);
    if ((magic & ~1u) != kMagic) {
        damage_ = "its header does not read (it does not begin as a journal does)";
        return;
    }
    // Must be set before the call to sum() below, which reads its words in this order.
    bigEndianSums_ = (magic & 1u) != 0;
    const std::uint32_t pageSize = bigEndian(bytes, 8);
    // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 1536 & 1535
    // is 1024.
    if (bigEndian(bytes, 4) != kFormat || pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) {
        damage_ = "its header does not read (unknown format or page size)";
        return;
    }
    headerSum_ = sum(bytes.substr(0, 24), {});
    if (headerSum_ != Checksum{bigEndian(bytes, 24), bigEndian(bytes, 28)}) {
        damage_ = "its header fails its checksum";
        return;
    }
    // Stored only once the checksum holds, so pageSize() stays 0 for a refused header.
    pageSize_ = pageSize;
    salt1_ = bigEndian(bytes, 16);
    salt2_ = bigEndian(bytes, 20);
}

void WriteAheadLog::readFrames(std::string_view bytes) {
    const std::size_t frameSize = kFrameHeaderSize + pageSize_;
    // The division drops a partial last frame: with 4096-byte pages a frame takes 4120 bytes, so
    // 9000 bytes after the header count as two.
    const std::size_t frames = (bytes.size() - kHeaderSize) / frameSize;
    // A frame's checksum is chained from its predecessor's. Past a failed frame the true chain value is
    // either that frame's stored checksum (its page was hit) or the one computed over it (its stored sum
    // was hit), so both are tried: one flipped byte then fails exactly one frame.
    std::vector<Checksum> seeds{headerSum_};
    // Pages wait here until a commit frame arrives; those of an unfinished save go away with this
    // map.
    std::map<std::uint32_t, std::string_view> pending;
    std::size_t firstFailed = frames;
    for (std::size_t i = 0; i < frames; ++i) {
        const std::string_view frame = bytes.substr(kHeaderSize + i * frameSize, frameSize);
        const std::string_view head = frame.substr(0, kFrameHeaderSize), page = frame.substr(kFrameHeaderSize);
        const std::uint32_t pageNumber = bigEndian(head, 0), sizeAfterCommit = bigEndian(head, 4);
        const Checksum stored{bigEndian(head, 16), bigEndian(head, 20)};
        const Checksum computed = sum(page, sum(head.substr(0, 8), seeds.front()));
        bool sound = pageNumber != 0 && bigEndian(head, 8) == salt1_ && bigEndian(head, 12) == salt2_;
        if (sound) {
            bool chained = false;
            for (const Checksum& seed : seeds) chained = chained || sum(page, sum(head.substr(0, 8), seed)) == stored;
            sound = chained;
        }
        if (!sound) {
            firstFailed = std::min(firstFailed, i);
            seeds = {stored, computed};
            continue;
        }
        seeds = {stored};
        // Say frame 1 commits, frame 2 fails and frame 3 is sound. If frame 3 commits, the journal
        // is damaged; if no sound commit follows, frame 1 stands and nothing is reported.
        if (firstFailed < i) {
            if (sizeAfterCommit != 0) {
                damage_ = "frame " + std::to_string(firstFailed + 1) + " of " + std::to_string(frames) +
                          " fails its checksum, and a later save (frame " + std::to_string(i + 1) +
                          ") depends on it";
                pages_.clear();
                committedFrames_ = 0;
                committedSize_ = 0;
                return;
            }
            continue;
        }
        pending[pageNumber] = page;
        if (sizeAfterCommit != 0) {
            for (const auto& [number, content] : pending) pages_[number] = content;
            pending.clear();
            committedFrames_ = i + 1;
            committedSize_ = sizeAfterCommit;
        }
    }
}

}  // namespace engine
