#pragma once
// Reads an SQLite write-ahead journal (the store's `-wal` file) as SQLite's recovery does, and says whether
// it is damaged, which SQLite itself never says: it keeps the frames up to the first one that fails its
// checks and silently drops the rest, so one bad byte can take a whole session of saves with it.
//
// The file: a 32-byte header (magic 0x377f0682 or 0x377f0683, whose last bit gives the checksums' byte
// order; format 3007000; page size; checkpoint count; two salts; a checksum of the first 24 bytes), then
// frames of a 24-byte header (page number; the store's size in pages for a commit frame, else 0; the two
// salts; a checksum chained from the previous frame's over the first 8 header bytes and the page) and the
// page itself.
//
// Not damage: an empty file; frames after the last commit that fail (a kill cut the last save short, and
// SQLite drops it whole); frames with other salts (left from before the journal last restarted). Damage:
// a header that is cut or fails its checksum, or a frame that fails while a later frame of this journal
// is a sound commit, which SQLite would drop with everything before it that was never checkpointed.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class WriteAheadLog {
public:
    // Reads the bytes of a journal file.
    explicit WriteAheadLog(std::string_view bytes);

    // What is wrong, in words (no file name), or empty when the journal is sound.
    const std::string& damage() const { return damage_; }
    // The page size the header gives; 0 when the header does not read or the file is empty.
    std::uint32_t pageSize() const { return pageSize_; }
    // The whole frames that SQLite keeps: those up to the last sound commit.
    std::size_t committedFrames() const { return committedFrames_; }
    // The store's size in pages after the last kept commit; 0 when none was kept.
    std::uint32_t committedSize() const { return committedSize_; }
    // Each page the kept commits wrote, by page number (1-based), as of the last commit.
    const std::map<std::uint32_t, std::string_view>& committedPages() const { return pages_; }

private:
    struct Checksum {
        std::uint32_t s0 = 0, s1 = 0;
        bool operator==(const Checksum&) const = default;
    };
    Checksum sum(std::string_view bytes, Checksum seed) const;
    std::uint32_t word(std::string_view bytes, std::size_t at) const;
    void readHeader(std::string_view bytes);
    void readFrames(std::string_view bytes);

    bool bigEndianSums_ = false;
    std::uint32_t pageSize_ = 0, salt1_ = 0, salt2_ = 0;
    Checksum headerSum_;
    std::string damage_;
    std::size_t committedFrames_ = 0;
    std::uint32_t committedSize_ = 0;
    std::map<std::uint32_t, std::string_view> pages_;
};

}  // namespace engine
