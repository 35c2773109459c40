// A store the game cannot trust, met by the real start-up: refused before any play with exit 1, a message
// that names the file, what is wrong and what the player can do, and every file of the folder as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefsStore.h"
#include "engine/testing/ChildProcess.h"
#include "engine/testing/TempFolder.h"

namespace fs = std::filesystem;
using engine::testing::readBytes;
using engine::testing::TempFolder;
using engine::testing::writeBytes;

namespace {

struct Start {
    // Stays -1 when the game was ended by a signal, which no expected exit code matches.
    int code = -1;
    std::string err;
};

// `rollbound --headless --frames 30` over the data folder; stderr is kept beside it.
Start startGame(const fs::path& data, const fs::path& home) {
    // Appending to the path makes a sibling of the folder: "cut" gives "cut.stderr". Inside the
    // folder the log would show up as an added file in the comparison.
    const fs::path err = data.string() + ".stderr";
    const pid_t pid = fork();
    if (pid == 0) {
        // Points the usual place for player data at a folder that does not exist. If a start used
        // it despite --data-dir, the folder would appear and the last check of the test would
        // fail.
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        const int null = open("/dev/null", O_WRONLY), log = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(null, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        execl(ROLLBOUND_EXECUTABLE, ROLLBOUND_EXECUTABLE, "--headless", "--frames", "30", "--data-dir", data.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readBytes(err)};
}

// Takes in the store and any journal beside it, by file name, so two results differ when a file
// was changed, made or removed.
std::map<std::string, std::string> filesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) files[entry.path().filename().string()] = readBytes(entry.path());
    return files;
}

void runSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // EXPECT, not ASSERT, so the connection is closed even when the statement fails.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql << ": " << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A store of the game's size, closed cleanly: about 150 keys over several pages.
void makeStore(const fs::path& file) {
    auto store = engine::PrefsStore::openFile(file.string());
    // The keys run from key1000 to key1149. Starting at 1000 gives them equal length, so their
    // text order is their number order. The values repeat one letter 60 times: i = 27 gives 27 %
    // 26 = 1, the letter b.
    for (int i = 0; i < 150; ++i) store->set("key" + std::to_string(1000 + i), std::string(60, static_cast<char>('a' + i % 26)));
    // One int and one float under known keys, for the cases below that spoil a value of each type.
    store->set("gold", 250);
    store->set("volume", 0.5f);
    store->save();
}

// The same store as a kill leaves it: every save of the session still in the journal.
void makeKilledStore(const fs::path& file) {
    // The store is opened in a child process because a normal close would fold the journal back
    // into the main file. SIGKILL leaves no chance for that.
    const int code = engine::testing::exitCodeInChild([&] {
        engine::PlayerPrefs::open(file.string());
        for (int i = 0; i < 30; ++i) {
            // Each round is saved on its own, so the last complete save can be told from the
            // number: the full journal ends at 29.
            engine::PlayerPrefs::setInt("round", i);
            engine::PlayerPrefs::setString("key" + std::to_string(1000 + i), std::string(60, 'k'));
            engine::PlayerPrefs::save();
        }
        raise(SIGKILL);
        return 0;
    });
    // The child must have died by the signal; the 0 after raise() is never returned. The size
    // check below makes sure there is a journal to damage.
    ASSERT_EQ(code, -1);
    ASSERT_GT(fs::file_size(file.string() + "-wal"), 0u);
}

void flipByte(const fs::path& file, std::size_t at) {
    std::string bytes = readBytes(file);
    ASSERT_LT(at, bytes.size());
    // Flips a single bit and keeps the file's length.
    bytes[at] = static_cast<char>(bytes[at] ^ 0x08);
    writeBytes(file, bytes);
}

TEST(DamagedStore, EachIsRefusedAtStartByNameAndLeftAsItWas) {
    // The preferences are reached through static calls and makeKilledStore opens them in a forked
    // child, so the test begins with them closed in its own process.
    engine::PlayerPrefs::close();
    TempFolder folder;
    const fs::path home = folder / "home";
    // Each case builds its store from nothing at the given path and then spoils it. The name also
    // becomes the folder of the case, so names must be unique. Each text in says must appear in
    // the error output.
    const struct Case {
        const char* name;
        std::function<void(const fs::path& store)> damage;
        std::vector<std::string> says;
    } cases[] = {
        {"cut", [](const fs::path& f) { makeStore(f); fs::resize_file(f, fs::file_size(f) / 2 + 100); }, {"is corrupt"}},
        {"empty", [](const fs::path& f) { writeBytes(f, ""); }, {"is empty (0 bytes)", "a new store is made only where none exists"}},
        {"a page zeroed",
         [](const fs::path& f) {
             makeStore(f);
             std::string bytes = readBytes(f);
             // Bytes 4096 to 8191 are the second page at SQLite's default page size. The first
             // page, with the file header, stays whole, so the file still looks like a database.
             std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\0');
             writeBytes(f, bytes);
         },
         {"is corrupt"}},
        // The quick check passes it; played on, the key grows a second row.
        {"a bit flipped in a key",
         [](const fs::path& f) {
             makeStore(f);
             const std::size_t at = readBytes(f).find("key1050");
             ASSERT_NE(at, std::string::npos);
             // Offset 5 is the digit 5 of key1050. The flip turns 0x35 into 0x3D, so the key reads
             // "key10=0" and sorts after key1051, which breaks the order of the keys while the
             // page structure stays valid.
             flipByte(f, at + 5);
         },
         {"is corrupt", "not in PRIMARY KEY order"}},
        {"a header marked read-only",
         [](const fs::path& f) {
             makeStore(f);
             std::string bytes = readBytes(f);
             // Byte 18 of an SQLite header is the format version needed for writing. Values above
             // 2 mean the file may be read but not written.
             bytes[18] = 3;
             writeBytes(f, bytes);
         },
         {"has a damaged header: it marks the file read-only"}},
        {"a header marked unreadable",
         [](const fs::path& f) {
             makeStore(f);
             std::string bytes = readBytes(f);
             // Byte 19 is the version needed for reading; above 2, SQLite may not read the file
             // either.
             bytes[19] = 7;
             writeBytes(f, bytes);
         },
         {"has a damaged header: it marks the file unreadable"}},
        {"a value of the wrong type",
         [](const fs::path& f) { makeStore(f); runSql(f, "UPDATE prefs SET type = 0 WHERE key = 'key1003'"); },
         {"unreadable value under key 'key1003'"}},
        {"a key that is not text",
         [](const fs::path& f) { makeStore(f); runSql(f, "INSERT INTO prefs VALUES (x'ff00', 0, 1)"); },
         {"a row whose key is not text"}},
        {"the table of keys missing",
         [](const fs::path& f) { makeStore(f); runSql(f, "DROP TABLE prefs"); }, {"not a preference store"}},
        {"a huge number", [](const fs::path& f) { makeStore(f); runSql(f, "UPDATE prefs SET value = 1099511627776 WHERE key = 'gold'"); },
         {"unreadable value under key 'gold'"}},
        {"a float's bits out of range",
         [](const fs::path& f) { makeStore(f); runSql(f, "UPDATE prefs SET value = -1 WHERE key = 'volume'"); },
         {"unreadable value under key 'volume'"}},
        {"a journal's header flipped",
         [](const fs::path& f) {
             makeKilledStore(f);
             // The journal's header is 32 bytes long and ends with a checksum over its first 24,
             // so a flip at byte 20 no longer matches it.
             flipByte(f.string() + "-wal", 20);
         },
         {"has a damaged journal", "-wal'", "its header fails its checksum", "moving the journal aside"}},
        {"a journal's first save flipped",
         [](const fs::path& f) {
             makeKilledStore(f);
             // Skips the 32-byte journal header and the 24-byte frame header, then goes 2000 bytes
             // into the page of the first frame. Later frames follow it, so this is damage in the
             // middle and not a torn end.
             flipByte(f.string() + "-wal", 32 + 24 + 2000);
         },
         {"has a damaged journal", "frame 1 of", "moving the journal aside"}},
        {"a journal without its store",
         [](const fs::path& f) {
             makeKilledStore(f);
             // Only the main file goes; the journal with the saves stays behind.
             fs::remove(f);
         },
         {"is missing but its journal", "-wal' is there"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = folder / c.name, store = data / "prefs.db";
        fs::create_directories(data);
        c.damage(store);
        // Taken after the damage: the damaged state is what the game must leave untouched.
        const auto before = filesIn(data);
        const Start start = startGame(data, home);
        EXPECT_EQ(start.code, 1) << start.err;
        for (const std::string& part : c.says) EXPECT_NE(start.err.find(part), std::string::npos) << start.err;
        // Only the opening quote is part of the search, so a message that names the journal, whose
        // path begins with the store's, also matches.
        EXPECT_NE(start.err.find("'" + store.string()), std::string::npos) << "the file is named: " << start.err;
        EXPECT_NE(start.err.find("move"), std::string::npos) << "what the player can do: " << start.err;
        EXPECT_EQ(start.err.find("scene:"), std::string::npos) << "nothing was played";
        EXPECT_TRUE(filesIn(data) == before) << "a file was changed, made or removed";
    }
    EXPECT_FALSE(fs::exists(home)) << "no start touched the player's real data folder";
}

TEST(DamagedStore, AJournalWhoseLastSaveAKillCutShortIsPlayedOnWithTheSavesBeforeIt) {
    engine::PlayerPrefs::close();
    TempFolder folder;
    const fs::path data = folder / "data", store = data / "prefs.db", journal = store.string() + "-wal";
    fs::create_directories(data);
    makeKilledStore(store);
    // A frame holds a 24-byte header and a whole page, which is more than 500 bytes, so the cut
    // tears the last frame only. The save it belongs to is then incomplete and does not count.
    fs::resize_file(journal, fs::file_size(journal) - 500);
    const Start start = startGame(data, folder / "home");
    EXPECT_EQ(start.code, 0) << start.err;
    // The last save wrote round 29 and is lost; the one before wrote 28. The store is read after
    // the game has ended, so this also shows that playing on kept the value.
    EXPECT_EQ(std::get<int>(*engine::PrefsStore::openFile(store.string())->find("round")), 28);
}

}  // namespace
