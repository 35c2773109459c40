// The store file under crashes, damage and refusals. Crashes are real: a forked child is killed with
// SIGKILL, and the parent reads what the child left on disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefsStore.h"
#include "engine/testing/ChildProcess.h"
#include "engine/testing/TempFolder.h"

using engine::PlayerPrefs;
using engine::PrefsStore;
using engine::StoreError;
using engine::testing::readBytes;
using engine::testing::runChild;
using engine::testing::waitFor;
using engine::testing::TempFolder;
using engine::testing::writeBytes;

namespace {

// Opens the file read-only, so the check cannot create a missing file. The result of the open is
// not looked at: a failed open or an unreadable file makes the prepare or the step fail, and the
// verdict then stays "unreadable", which no caller mistakes for "ok".
std::string integrityOf(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    std::string verdict = "unreadable";
    // Only the first row is read. A sound database gives the single row "ok", while a damaged one
    // gives descriptions of its problems, so comparing that row with "ok" is enough.
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // The verdict was copied into a string above because the column text dies with its statement.
    // The statement goes before the connection, since sqlite3_close refuses to close while one is
    // outstanding; finalizing a null statement after a failed prepare does nothing.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return verdict;
}

// Changes a file through plain SQLite, past the checks of PrefsStore, and creates it when it is
// missing. A failed ASSERT here returns from this helper alone, so the calling test carries on.
void runSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    // SQLite allocates the message only when the statement fails; freeing null is harmless.
    sqlite3_free(error);
    sqlite3_close(db);
}

// The message of the StoreError that opening file gives, or "" when it opens.
std::string openError(const std::filesystem::path& file) {
    try {
        // The returned store is a temporary that ends with this statement, so an open that
        // succeeds also lets go of the file at once. Tests count on that when they open the same
        // file again.
        PrefsStore::openFile(file.string());
    } catch (const StoreError& e) {
        return e.what();
    }
    return "";
}

class PrefsStoreFileTest : public ::testing::Test {
protected:
    // A child must not inherit an open store of the parent.
    void SetUp() override { PlayerPrefs::close(); }
    // Runs even after a failed ASSERT, and before mFolder is destroyed, so no store is still open
    // when its folder goes.
    void TearDown() override { PlayerPrefs::close(); }

    // Must stay above mFile, whose initializer uses it: members are built in the order they are
    // declared. Each test gets its own fixture object and so its own folder.
    TempFolder mFolder;
    std::filesystem::path mFile = mFolder / "prefs.db";
};

// Follows "level" through 12, 13 and 99, where only the first two are saved. Reading back 12 would
// mean the second save was lost, and 99 that an unsaved write leaked to disk; "doomed" does the
// same for a deletion.
TEST_F(PrefsStoreFileTest, AKilledProcessKeepsEverySavedValueAndLosesTheUnsavedOnes) {
    const pid_t child = runChild([&] {
        PlayerPrefs::open(mFile.string());
        PlayerPrefs::setInt("level", 12);
        PlayerPrefs::setFloat("volume", 0.25f);
        PlayerPrefs::setString("name", "Ada");
        PlayerPrefs::setInt("doomed", 1);
        PlayerPrefs::save();
        PlayerPrefs::setInt("level", 13);
        PlayerPrefs::deleteKey("doomed");
        PlayerPrefs::save();
        PlayerPrefs::setInt("level", 99);
        PlayerPrefs::setString("unsaved", "lost");
        // SIGKILL cannot be caught, so no destructor or exit handler gets a chance to write the
        // pending values. The return is reached only if the signal could not be raised.
        raise(SIGKILL);
        return 0;
    });
    const int status = waitFor(child);
    // Without this, a child that failed early and exited would be judged as if it had been killed
    // after its second save.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

    PlayerPrefs::open(mFile.string());
    EXPECT_EQ(PlayerPrefs::getInt("level"), 13);
    EXPECT_EQ(PlayerPrefs::getFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::getString("name"), "Ada");
    EXPECT_FALSE(PlayerPrefs::hasKey("doomed"));
    EXPECT_FALSE(PlayerPrefs::hasKey("unsaved"));
    // The store is closed first because integrityOf opens the file through a connection of its
    // own.
    PlayerPrefs::close();
    EXPECT_EQ(integrityOf(mFile), "ok");
}

// A value the file already holds is no change to save; the same number as another kind, a float of other
// bits, or a key written after the store was cleared, is.
TEST_F(PrefsStoreFileTest, AValueTheFileAlreadyHoldsLeavesNothingToSave) {
    {
        // The block ends this store before the next one opens the same file, which would otherwise
        // be refused as in use.
        auto store = PrefsStore::openFile(mFile.string());
        store->set("level", 12);
        store->set("volume", 0.0f);
        store->set("name", std::string("Ada"));
        store->save();
    }
    auto store = PrefsStore::openFile(mFile.string());
    store->set("level", 12);
    store->set("volume", 0.0f);
    store->set("name", std::string("Ada"));
    EXPECT_EQ(store->unsavedChanges(), 0u);
    // -0.0f == 0.0f is true although the sign bit differs, so an ordinary float comparison would
    // drop this change. Setting "name" to an int changes its kind, which makes two unsaved keys.
    store->set("volume", -0.0f);
    store->set("name", 1);
    EXPECT_EQ(store->unsavedChanges(), 2u);
    // Two calls on one key raise the count by one, from 2 to 3: changes are counted by key, not by
    // call.
    store->set("level", 13);
    store->set("level", 12);
    EXPECT_EQ(store->unsavedChanges(), 3u) << "a key written since the save stays to be saved, whatever it holds now";
    // The file still holds level 12 until the save, yet the same value must count as new after
    // clear. If it were skipped as already held, the save would wipe the file and the reopened
    // store would lack "level".
    store->clear();
    store->set("level", 12);
    store->save();
    store.reset();
    auto reopened = PrefsStore::openFile(mFile.string());
    // "volume" and "name" went with the clear, so the one key written after it is all that
    // remains.
    EXPECT_EQ(reopened->values().size(), 1u);
    ASSERT_NE(reopened->find("level"), nullptr);
    EXPECT_EQ(std::get<int>(*reopened->find("level")), 12);
}

TEST_F(PrefsStoreFileTest, AProcessKilledInTheMiddleOfSavesLeavesOneWholeSave) {
    // Each save writes a matching set of values; a torn save would show a mismatch.
    for (int delayMs : {0, 7, 31}) {
        // The pipe tells the parent when the child has saved, so the kill lands among saves and
        // not during the child's start.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = runChild([&]() -> int {
            close(ready[0]);
            PlayerPrefs::open(mFile.string());
            // All passes share mFile, so each child carries on one past the round that survived
            // the previous kill.
            for (int round = PlayerPrefs::getInt("a") + 1;; ++round) {
                PlayerPrefs::setInt("a", round);
                // Length and letter both follow from the round, so the parent can rebuild the text
                // from "a" alone: round 53 gives 5053 times 'b', since 53 % 26 is 1. The changing
                // length also varies how much each save has to write.
                PlayerPrefs::setString("text", std::string(5000 + round % 3000, static_cast<char>('a' + round % 26)));
                PlayerPrefs::setFloat("f", static_cast<float>(round));
                PlayerPrefs::setInt("b", round);
                PlayerPrefs::save();
                // Sent after the save, so the byte proves that this pass has saved something. A
                // child that resumes in the middle of a block of 50 first runs on to the next
                // round of the form 50n + 1, such as 51 or 101.
                if (round % 50 == 1 && write(ready[1], "s", 1) != 1) return 1;
            }
        });
        // The parent drops its own write end so that a child that dies early makes the read return
        // 0. With that end still open, the read would block forever.
        close(ready[1]);
        char byte;
        ASSERT_EQ(read(ready[0], &byte, 1), 1) << "child saved nothing";
        close(ready[0]);
        // The different delays move the kill to different points of the save loop.
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        kill(child, SIGKILL);
        // kill only sends the signal; the store can be opened here only once the child has really
        // ended and let go of it.
        waitFor(child);

        PlayerPrefs::open(mFile.string());
        // Any round may have survived, so "a" is taken as the reference and the other three values
        // must match it. A torn save would show, for example, "a" at 107 with "b" still at 106.
        const int round = PlayerPrefs::getInt("a");
        EXPECT_GT(round, 0);
        EXPECT_EQ(PlayerPrefs::getInt("b"), round);
        EXPECT_EQ(PlayerPrefs::getFloat("f"), static_cast<float>(round));
        EXPECT_EQ(PlayerPrefs::getString("text"),
                  std::string(5000 + round % 3000, static_cast<char>('a' + round % 26)));
        PlayerPrefs::close();
        EXPECT_EQ(integrityOf(mFile), "ok");
    }
}

TEST_F(PrefsStoreFileTest, ARefusedSaveThrowsKeepsTheWritesAndTheEarlierSave) {
    // The size limit and the signal setting apply to a whole process, so they are changed in a
    // child to spare the test runner. The child's exit codes 1, 2 and 3 tell which expectation
    // failed.
    const pid_t child = runChild([&] {
        PlayerPrefs::open(mFile.string());
        PlayerPrefs::setInt("kept", 1);
        PlayerPrefs::save();

        // A file size limit makes the disk refuse the write, as a full disk would.
        signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write beyond the limit fails with an error instead of killing
        // the process, so the store gets to see the refusal.
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered. A process without privileges may raise that again up to
        // the hard limit, which is how the original is put back below.
        const rlimit original = limit;
        limit.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
        // 1 << 20 is 1048576 bytes against a limit of 65536, so this value cannot fit whichever
        // file the save writes to.
        const std::string big(1 << 20, 'x');
        PlayerPrefs::setString("big", big);
        PlayerPrefs::setInt("kept", 2);
        try {
            PlayerPrefs::save();
            return 1;  // the refusal was not reported
        } catch (const StoreError& e) {
            if (std::string(e.what()).find(mFile.string()) == std::string::npos) return 2;
        }
        // After the refusal the new values must still read back from memory, both the large one
        // and the small one saved along with it.
        if (PlayerPrefs::getString("big") != big || PlayerPrefs::getInt("kept") != 2) return 3;

        setrlimit(RLIMIT_FSIZE, &original);
        PlayerPrefs::save();  // the pending writes go out with the next save that succeeds
        return 0;
    });
    const int status = waitFor(child);
    // Tells a child that crashed from one that returned a code, since the exit status means
    // something only after a normal exit.
    ASSERT_TRUE(WIFEXITED(status)) << "child status " << status;
    ASSERT_EQ(WEXITSTATUS(status), 0);

    // Neither key was set again after the refusal, so finding both on disk shows that the retried
    // save carried the earlier writes.
    PlayerPrefs::open(mFile.string());
    EXPECT_EQ(PlayerPrefs::getInt("kept"), 2);
    EXPECT_EQ(PlayerPrefs::getString("big").size(), 1u << 20);
}

TEST_F(PrefsStoreFileTest, ADamagedOrForeignFileIsRefusedByNameAndLeftUntouched) {
    // A real store with enough rows to span several pages, whose later pages are then damaged.
    {
        auto store = PrefsStore::openFile((mFolder / "damaged.db").string());
        // 500 values of 100 bytes come to 50000 bytes, well over the 16384 asserted below. The
        // store ends with the block, so its rows are in the file before the bytes are read.
        for (int i = 0; i < 500; ++i) store->set("key" + std::to_string(i), std::string(100, 'v'));
        store->save();
    }
    std::string damaged = readBytes(mFolder / "damaged.db");
    ASSERT_GT(damaged.size(), 4 * 4096u);
    // The first 4096 bytes stay as they are, so the file still begins like a SQLite database and
    // the damage shows only when its later parts are read. From there on every seventh byte is
    // replaced.
    for (std::size_t i = 4096; i < damaged.size(); i += 7) damaged[i] = static_cast<char>(i * 31);

    std::string garbage(8192, '\0');
    // A fixed formula instead of random bytes, so a failure repeats exactly. The first byte comes
    // out as 0, so the file cannot pass for a SQLite database, which starts with text.
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 2654435761u) >> 13);

    writeBytes(mFolder / "garbage.db", garbage);
    writeBytes(mFolder / "damaged.db", damaged);
    // A healthy SQLite database, so nothing but its contents can be the reason to refuse it.
    runSql(mFolder / "foreign.db", "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);");
    {
        auto store = PrefsStore::openFile((mFolder / "badvalue.db").string());
        store->set("fine", 1);
        store->save();
    }
    // Plain SQL is used because set only takes typed values and could not produce such a row. The
    // sound row "fine" beside it shows that one unreadable value refuses the whole store.
    runSql(mFolder / "badvalue.db", "INSERT INTO prefs VALUES ('weird', 0, 'not an int');");

    const struct {
        const char* file;
        const char* says;
    } cases[] = {
        {"garbage.db", "corrupt"},
        {"damaged.db", "corrupt"},
        {"foreign.db", "not a preference store"},
        {"badvalue.db", "unreadable value under key 'weird'"},
    };
    for (const auto& c : cases) {
        const std::filesystem::path file = mFolder / c.file;
        // Compared with the bytes after the attempt, this catches an open that repairs the file or
        // adds a table to it before refusing.
        const std::string before = readBytes(file);
        const std::string error = openError(file);
        EXPECT_NE(error.find(file.string()), std::string::npos) << c.file << ": " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.file << ": " << error;
        EXPECT_EQ(readBytes(file), before) << c.file << " was changed";
        // The same refusal has to pass through PlayerPrefs and leave it closed, not holding a
        // store that was only half opened.
        EXPECT_THROW(PlayerPrefs::open(file.string()), StoreError);
        EXPECT_FALSE(PlayerPrefs::isOpen());
    }
}

TEST_F(PrefsStoreFileTest, AnUnwritablePlaceIsRefusedByName) {
    // A regular file cannot act as a parent folder for any user, so these cases hold even when the
    // tests run as root, unlike cases built on permissions.
    writeBytes(mFolder / "plain-file", "not a folder");
    std::filesystem::create_directory(mFolder / "a-folder");
    const std::filesystem::path places[] = {
        mFolder / "plain-file" / "prefs.db",          // parent is a regular file
        mFolder / "plain-file" / "deeper" / "prefs.db",
        mFolder / "a-folder",                         // the path is a folder
    };
    for (const auto& place : places) {
        const std::string error = openError(place);
        EXPECT_NE(error.find(place.string()), std::string::npos) << error;
    }
    // The attempts must not have replaced the file in order to make room for a folder.
    EXPECT_EQ(readBytes(mFolder / "plain-file"), "not a folder");
    // There is no path to quote here, so the whole message is compared. SQLite itself accepts an
    // empty name and opens a temporary database, so the refusal has to come from the store.
    try {
        PlayerPrefs::open("");
        ADD_FAILURE() << "an empty path opened";
    } catch (const StoreError& e) {
        EXPECT_STREQ(e.what(), "preference store path is empty");
    }
}

TEST_F(PrefsStoreFileTest, AStoreInUseIsRefusedUntilItsHolderEnds) {
    // Another process holds the store, then dies.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = runChild([&]() -> int {
        PlayerPrefs::open(mFile.string());
        PlayerPrefs::setInt("k", 1);
        PlayerPrefs::save();
        // Sent once the store is open and "k" is saved, so the parent's attempt meets a store that
        // is really held.
        if (write(ready[1], "s", 1) != 1) return 1;
        // Keeps the store open until the parent's signal arrives.
        pause();
        return 0;
    });
    close(ready[1]);
    char byte;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    const std::string before = readBytes(mFile);
    const std::string error = openError(mFile);
    EXPECT_NE(error.find("in use"), std::string::npos) << error;
    EXPECT_NE(error.find(mFile.string()), std::string::npos) << error;
    EXPECT_EQ(readBytes(mFile), before);
    // The holder never closes its store. The system drops a process's file locks when it ends, so
    // the next open must succeed without any cleanup; waiting matters because kill returns before
    // the child is gone.
    kill(child, SIGKILL);
    waitFor(child);

    // Within one process, a second store on the same file is refused while the first is open.
    auto first = PrefsStore::openFile(mFile.string());
    ASSERT_NE(first->find("k"), nullptr);
    EXPECT_EQ(std::get<int>(*first->find("k")), 1);
    EXPECT_NE(openError(mFile).find("in use"), std::string::npos) << openError(mFile);
    // Ending the first store is all that is needed to free the file for the next open in this
    // process.
    first.reset();
    EXPECT_EQ(openError(mFile), "");
}

// The files a game killed after `saves` saves leaves: the store and a journal holding every save.
void leaveKilledSession(const std::filesystem::path& file, int saves) {
    const pid_t child = runChild([&] {
        PlayerPrefs::open(file.string());
        for (int i = 0; i < saves; ++i) {
            PlayerPrefs::setInt("round", i);
            // Seven keys are reused in turn with growing lengths, so later saves replace earlier
            // rows as well as adding new ones: save 0 writes "note0" with 200 letters and save 7
            // rewrites it with 207.
            PlayerPrefs::setString("note" + std::to_string(i % 7), std::string(200 + i, 'n'));
            PlayerPrefs::setFloat("f", static_cast<float>(i) / 3.f);
            PlayerPrefs::save();
        }
        // The child must not close the store, because closing would move the journal into the
        // store file and leave nothing to recover.
        raise(SIGKILL);
        return 0;
    });
    waitFor(child);
}

// Maps each file name to its content, so comparing two listings shows added, removed and changed
// files whatever order the folder is walked in. It does not descend, so the folder must hold plain
// files only.
std::map<std::string, std::string> listing(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = readBytes(entry.path());
    return files;
}

TEST_F(PrefsStoreFileTest, ReadingAStoreFindsWhatOpeningItWouldAndLeavesNothingBeside) {
    for (const bool tornTail : {false, true}) {
        SCOPED_TRACE(tornTail ? "the last save cut short" : "every save whole");
        TempFolder folder;
        const std::filesystem::path data = folder / "data", file = data / "prefs.db", copy = folder / "copy";
        // Nothing here creates the data folder; opening the store in the child does. The 40 saves
        // number their rounds from 0 to 39.
        leaveKilledSession(file, 40);
        const std::filesystem::path journal = file.string() + "-wal";
        ASSERT_GT(std::filesystem::file_size(journal), 0u);
        // 300 bytes is less than one journal frame, so the cut spoils the last frame alone. The
        // save that wrote round 39 then no longer counts, and round 38 is the latest whole one.
        if (tornTail) std::filesystem::resize_file(journal, std::filesystem::file_size(journal) - 300);
        // Opening a store may change its files, so the expected values come from a copy and the
        // original stays as the kill left it.
        std::filesystem::copy(data, copy);
        // auto without a reference copies the values, which therefore outlive the temporary store.
        // That store is closed again by the end of the statement.
        const auto opened = PrefsStore::openFile((copy / "prefs.db").string())->values();
        ASSERT_EQ(std::get<int>(opened.at("round")), tornTail ? 38 : 39);

        // As a user who may not write the folder, as on a read-only or full disk.
        const auto before = listing(data);
        // Lets another user pass through the outer folder to reach the data, without being able to
        // list or write it.
        chmod(folder.path().c_str(), 0711);
        for (const auto& entry : std::filesystem::directory_iterator(data)) chmod(entry.path().c_str(), 0444);
        // Without write permission on the folder, no file can be created or removed beside the
        // store.
        chmod(data.c_str(), 0555);
        const int code = engine::testing::exitCodeInChild([&] {
            // Root ignores permission bits, so the child first becomes another user. That cannot
            // be undone, which is one more reason to use a child.
            if (geteuid() == 0 && setuid(65534) != 0) return 3;
            const auto store = PrefsStore::readFile(file.string());
            if (store->values() != opened) return 1;
            try {
                // Reading must not yield a store that seems to save: a StoreError is required from
                // the write or from its save, and getting past both returns 2.
                store->set("round", -1);
                store->save();
            } catch (const StoreError&) {
                return 0;
            }
            return 2;
        });
        EXPECT_EQ(code, 0) << "1: other values, 2: a save went through, 3: no other user";
        EXPECT_EQ(listing(data), before) << "reading changed, made or removed a file";
    }
}

TEST_F(PrefsStoreFileTest, ACheckpointPutsTheSavesInTheStoreFileAndEmptiesTheJournal) {
    const std::filesystem::path journal = mFile.string() + "-wal", alone = mFolder / "alone" / "prefs.db";
    // What a power cut may leave: the store file without the journal's latest writes.
    const auto storeAlone = [&] {
        // Copies the store file but not its journal, so only values already in the file itself can
        // be found. Later calls overwrite the earlier copy.
        std::filesystem::create_directories(alone.parent_path());
        std::filesystem::copy_file(mFile, alone, std::filesystem::copy_options::overwrite_existing);
        return PrefsStore::openFile(alone.string())->values();
    };
    auto store = PrefsStore::openFile(mFile.string());
    store->set("gold", 120);
    store->save();
    // Far less than kCheckpointSeconds has passed, so the call must leave the journal alone, and
    // "gold" is still missing from the store file.
    store->checkpointIfDue();
    EXPECT_GT(std::filesystem::file_size(journal), 0u) << "not due yet";
    EXPECT_FALSE(storeAlone().contains("gold"));

    // Does not wait for the interval. The journal must shrink to 0 bytes, not merely have its
    // content copied over.
    store->checkpoint();
    EXPECT_EQ(std::filesystem::file_size(journal), 0u);
    EXPECT_EQ(std::get<int>(storeAlone().at("gold")), 120);

    // A new value, so that the 120 checkpointed earlier cannot satisfy the last check.
    store->set("gold", 130);
    store->save();
    // The extra 0.05 seconds keeps the call from landing right on the edge of the interval.
    std::this_thread::sleep_for(std::chrono::duration<double>(PrefsStore::kCheckpointSeconds + 0.05));
    store->checkpointIfDue();
    EXPECT_EQ(std::filesystem::file_size(journal), 0u) << "due";
    EXPECT_EQ(std::get<int>(storeAlone().at("gold")), 130);
}

}  // namespace
