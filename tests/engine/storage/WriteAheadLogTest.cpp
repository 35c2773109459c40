// Journals made by SQLite itself, read as they are and with one part damaged, cut or left stale.
#include "engine/storage/WriteAheadLog.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>

#include "engine/storage/PrefsStore.h"
#include "engine/testing/TempFolder.h"

using engine::PrefsStore;
using engine::WriteAheadLog;
using engine::testing::readBytes;
using engine::testing::TempFolder;

namespace {

// The journal a killed game leaves after `saves` saves of the game's own store, none checkpointed.
std::string journalOfSaves(const std::filesystem::path& file, int saves) {
    // The store must stay open until the journal has been read. It is a local, destroyed only
    // after the returned string is built.
    auto store = PrefsStore::openFile(file.string());
    for (int i = 0; i < saves; ++i) {
        store->set("count", i);
        // A new key for every save makes the store grow, and the 300 bytes make it spread over
        // more pages.
        store->set("note" + std::to_string(i), std::string(300, static_cast<char>('a' + i % 26)));
        store->save();
    }
    return readBytes(file.string() + "-wal");  // read before closing checkpoints it away
}

// A failed ASSERT leaves this helper only and prints the statement, so the test itself goes on.
void exec(sqlite3* db, const char* sql) { ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }

TEST(WriteAheadLog, ReadsEachDamageAsSqliteWouldDropItAndSaysWhenThatLosesSaves) {
    TempFolder folder;
    const std::string journal = journalOfSaves(folder / "prefs.db", 6);
    const WriteAheadLog whole(journal);
    ASSERT_EQ(whole.damage(), "");
    // A journal is a 32-byte header followed by frames, each a 24-byte header and one page. With
    // pages of 4096 bytes a frame takes 4120, so the frame at index 2 starts at 32 + 2 * 4120 =
    // 8272.
    const std::size_t frameSize = 24 + whole.pageSize();
    const std::size_t frames = (journal.size() - 32) / frameSize;
    ASSERT_EQ(journal.size(), 32 + frames * frameSize);
    ASSERT_EQ(whole.committedFrames(), frames) << "every save was committed";
    // Six saves are six commits, and each needs at least one frame. That also puts frames after
    // the middle one damaged below.
    ASSERT_GE(frames, 6u);
    const auto frameAt = [&](std::size_t i) { return 32 + i * frameSize; };
    // Works on a copy, so each case differs from the sound journal in a single bit.
    const auto flipped = [&](std::size_t at, int bit = 0x10) {
        std::string bytes = journal;
        bytes[at] = static_cast<char>(bytes[at] ^ bit);
        return bytes;
    };
    const std::size_t last = frames - 1;

    // In the header, the magic fills bytes 0 to 3, the page size 8 to 11, the salts 16 to 23 and
    // the checksum 24 to 31. The lowest bit of the magic picks the byte order, so flipping it
    // leaves a valid magic and a checksum that no longer fits. In a frame, the page number comes
    // first, then the commit mark at 4, the salts at 8, the checksum at 16 and the page at 24.
    // Messages count frames from 1, so index 2 is "frame 3".
    const struct {
        const char* what;
        std::string bytes;
        const char* damage;  // part of the damage said, or "" when sound
        bool keepsEverySave;
    } cases[] = {
        {"an empty file", "", "", false},
        {"the header cut", journal.substr(0, 20), "cut short", false},
        {"the magic", flipped(1), "does not read", false},
        {"the checksums' byte order", flipped(3, 0x01), "fails its checksum", false},
        {"the page size", flipped(10), "does not read", false},
        {"a salt in the header", flipped(17), "fails its checksum", false},
        {"the header's checksum", flipped(29), "fails its checksum", false},
        {"the first frame's page", flipped(frameAt(0) + 24 + 700), "frame 1 of", false},
        {"a middle frame's page number", flipped(frameAt(2) + 3), "frame 3 of", false},
        {"a middle frame's salt", flipped(frameAt(2) + 9), "frame 3 of", false},
        {"a middle frame's stored checksum", flipped(frameAt(2) + 18), "frame 3 of", false},
        {"a middle frame's commit mark", flipped(frameAt(2) + 7), "frame 3 of", false},
        // What a kill leaves: the last save cut short, which SQLite drops whole.
        {"the last frame cut", journal.substr(0, journal.size() - 100), "", false},
        {"the last frame's page", flipped(frameAt(last) + 24 + 5), "", false},
        {"half of the last frame's header", journal.substr(0, frameAt(last) + 12), "", false},
        {"nothing", journal, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const WriteAheadLog log(c.bytes);
        if (*c.damage == '\0') {
            EXPECT_EQ(log.damage(), "");
        } else {
            EXPECT_NE(log.damage().find(c.damage), std::string::npos) << log.damage();
            // Even the whole frames before the damaged one are withheld, so a caller cannot take a
            // partial history for the full store.
            EXPECT_EQ(log.committedFrames(), 0u) << "a damaged journal keeps nothing to read";
        }
        if (c.keepsEverySave) {
            EXPECT_EQ(log.committedFrames(), frames);
        }
        // Picks the cases where only the last frame suffers, which is not called damage but still
        // loses the last save. The size test leaves out the empty file, which has no frames to
        // keep.
        if (c.bytes.size() > 32 && *c.damage == '\0' && !c.keepsEverySave) {
            EXPECT_LT(log.committedFrames(), frames);
            EXPECT_GT(log.committedFrames(), 0u) << "the saves before the last stay";
        }
    }
}

TEST(WriteAheadLog, FramesLeftFromBeforeTheJournalRestartedAreNotDamage) {
    TempFolder folder;
    const std::filesystem::path file = folder / "plain.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Automatic checkpoints are switched off so that the one asked for below is the only one to
    // touch the journal before it is read.
    exec(db, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; CREATE TABLE t (k INTEGER PRIMARY KEY, v)");
    for (int i = 0; i < 20; ++i) exec(db, "INSERT INTO t (v) VALUES (randomblob(50))");
    // A passive checkpoint copies the pages into the database but does not shorten the journal.
    // The next write then starts again from its beginning.
    exec(db, "PRAGMA wal_checkpoint(PASSIVE)");
    // Written over the start of the journal, with new salts; the older frames stay behind them.
    for (int i = 0; i < 3; ++i) exec(db, "INSERT INTO t (v) VALUES (randomblob(50))");
    // Read before the close, because closing the last connection checkpoints the journal and
    // removes it.
    const std::string journal = readBytes(file.string() + "-wal");
    sqlite3_close(db);

    const WriteAheadLog log(journal);
    EXPECT_EQ(log.damage(), "");
    // Each insert is a commit of its own that changes one page, as 23 rows of about 55 bytes fit
    // on a single page: three inserts, three frames. The older frames carry the former salts, so
    // reading has to stop there without reporting damage.
    EXPECT_EQ(log.committedFrames(), 3u);
    // Shows that the leftover frames really exist; without them the checks above would prove
    // nothing.
    EXPECT_GT((journal.size() - 32) / (24 + log.pageSize()), 3u) << "the old frames are still in the file";
}

}  // namespace
