// The save journal as the store writes it, and its check against a store: golden lines, verdicts over a
// table of journals, and a child killed with SIGKILL in the middle of journalled saves.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/SaveBatch.h"
#include "engine/storage/SaveJournal.h"
#include "engine/storage/SaveJournalCheck.h"
#include "engine/testing/ChildProcess.h"
#include "engine/testing/TempFolder.h"

using engine::PlayerPrefs;
using engine::PrefsStore;
using engine::SaveJournal;
using engine::SaveJournalCheck;
using engine::testing::readBytes;
using engine::testing::runChild;
using engine::testing::TempFolder;
using engine::testing::waitFor;

namespace {

using Store = std::map<std::string, SaveJournal::Value>;

// Adapts a map to the lookup that the check expects, with null for a missing key. The map is
// captured by reference and the result points into it, so it must outlive the returned function.
SaveJournalCheck::Find lookIn(const Store& store) {
    return [&store](const std::string& key) -> const SaveJournal::Value* {
        const auto it = store.find(key);
        return it == store.end() ? nullptr : &it->second;
    };
}

TEST(SaveJournalTest, EscapesEveryByteThatWouldBreakALineAndReadsItBack) {
    // Control bytes, the space, DEL and the percent sign become a percent and two hex digits,
    // while bytes from 0x80 up pass unchanged, so UTF-8 text stays readable. The percent has to be
    // escaped or unescaping would be ambiguous. The nul case gives its length because a plain
    // literal would stop at the nul.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"plain_Key.1", "plain_Key.1"},
        {"two words", "two%20words"},
        {"100%", "100%25"},
        {"line\nbreak\ttab", "line%0Abreak%09tab"},
        {std::string("nul\0in", 6), "nul%00in"},
        {"\x7f\xc3\xa9", "%7F\xc3\xa9"},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(SaveJournal::escape(text), escaped);
        EXPECT_EQ(SaveJournal::unescape(escaped), text);
    }
    // A percent needs two hex digits after it: the first two inputs end too soon and the others
    // hold letters outside the hex range. These give no result, not a partial text.
    for (const char* bad : {"%", "%4", "%G0", "a%zz"}) EXPECT_FALSE(SaveJournal::unescape(bad)) << bad;
    // Reading is more lenient than writing: lower-case digits are accepted, and so is an escape
    // for a byte that could have stood bare, such as the slash.
    EXPECT_EQ(SaveJournal::unescape("%7f%0a%2F"), "\x7f\n/");
}

TEST(SaveJournalTest, TheStoreWritesItsIntentBeforeTheCommitAndTheSavedLinesAfter) {
    TempFolder folder;
    auto store = PrefsStore::openFile((folder / "prefs.db").string());
    // The store takes ownership of the journal, which must be set before the first save for that
    // save to be recorded.
    store->setJournal(std::make_unique<SaveJournal>((folder / "journal").string()));
    store->set("b level", 7);
    store->set("a", std::string("x y"));
    // A NaN with an extra bit set. It does not equal itself and decimal text would lose that bit,
    // so the journal has to carry the float's bits, here as 7FC00001.
    store->set("nan", std::bit_cast<float>(0x7fc00001u));
    store->save();
    store->erase("a");
    store->save();
    store->save();  // nothing to save: no lines
    // The clear stands for the removal of "b level" and "nan", which get no lines of their own.
    // Its line comes before the one for "c", so reading downwards leaves "c" in place.
    store->clear();
    store->set("c", -3);
    store->save();
    // Within a save the lines follow the order of the keys, not of the calls: "a" was set second
    // but comes first. All the "will" lines come before the first "saved" line, so a kill between
    // the two groups leaves an intent without its confirmation. The journal is read while the
    // store is still open, so the lines must be in the file when save returns.
    EXPECT_EQ(readBytes(folder / "journal"),
              "will s a x%20y\nwill i b%20level 7\nwill f nan 7FC00001\n"
              "saved s a x%20y\nsaved i b%20level 7\nsaved f nan 7FC00001\n"
              "will x a\nsaved x a\n"
              "will clear\nwill i c -3\nsaved clear\nsaved i c -3\n");
}

TEST(SaveJournalTest, HeldSavesLandInOneCommitWhenTheBatchCommits) {
    TempFolder folder;
    PlayerPrefs::open((folder / "prefs.db").string());
    PlayerPrefs::setJournal(std::make_unique<SaveJournal>((folder / "journal").string()));
    {
        engine::SaveBatch outer;
        PlayerPrefs::setInt("a", 1);
        // With a batch open this save is only held; the journal check further down proves that
        // nothing was written.
        PlayerPrefs::save();
        {
            engine::SaveBatch inner;
            PlayerPrefs::setInt("b", 2);
            inner.commit();  // the outer batch still holds it
        }
        // Not even a "will" line exists yet, so the commit has not been started.
        EXPECT_EQ(readBytes(folder / "journal"), "");
        outer.commit();
    }
    // Both intents come before both confirmations, which is the mark of a single commit. Two
    // separate commits would give "will" and "saved" for "a", then the same pair for "b".
    EXPECT_EQ(readBytes(folder / "journal"), "will i a 1\nwill i b 2\nsaved i a 1\nsaved i b 2\n");
    {
        // Leaves its scope without a commit, so its end must lift the hold and still not save "c".
        engine::SaveBatch abandoned;
        PlayerPrefs::setInt("c", 3);
        PlayerPrefs::save();
    }
    // Closing and opening again makes the checks read what is on disk and not the values in
    // memory.
    PlayerPrefs::close();
    PlayerPrefs::open((folder / "prefs.db").string());
    EXPECT_EQ(PlayerPrefs::getInt("b"), 2);
    EXPECT_FALSE(PlayerPrefs::hasKey("c")) << "a batch ended without its commit saves nothing";
    PlayerPrefs::setInt("d", 4);
    PlayerPrefs::save();
    PlayerPrefs::close();
    PlayerPrefs::open((folder / "prefs.db").string());
    EXPECT_EQ(PlayerPrefs::getInt("d"), 4) << "saves are no longer held after the batch";
    PlayerPrefs::close();
}

TEST(SaveJournalTest, VerdictsOverJournalsAndStores) {
    // Each case pairs the journal a kill could leave with the store found afterwards. The
    // resolution says what became of a last save that has its "will" lines but no "saved" line:
    // "landed", "dropped", or empty when there is nothing to settle.
    struct Case {
        const char* name;
        std::string journal;
        Store store;
        std::size_t faults;
        std::string resolution;
    };
    const Store ab = {{"a", 1}, {"b", std::string("t")}};
    // With "saved i a 1", then "will i a 2", and 1 in the store, the last save was dropped; had
    // every intended value been there, it landed. A mix of the two is torn and counts as faults. A
    // single "saved" line proves the commit, so all the "will" lines of that save are then owed:
    // with "will s b u" and "t" in the store, that is one fault. A last line without its newline
    // is ignored.
    const std::vector<Case> cases = {
        {"every saved value present", "will i a 1\nwill s b t\nsaved i a 1\nsaved s b t\n", ab, 0, ""},
        {"a saved value missing", "will i a 1\nsaved i a 1\nwill i c 5\nsaved i c 5\n", ab, 1, ""},
        {"a value of another type", "will s a 1\nsaved s a 1\n", ab, 1, ""},
        {"a float not bit for bit", "will f f 7FC00001\nsaved f f 7FC00001\n", {{"f", std::nanf("")}}, 1, ""},
        {"an erased key still there", "will i a 1\nsaved i a 1\nwill x a\nsaved x a\n", ab, 1, ""},
        {"cleared, then one key saved again", "will i z 9\nsaved i z 9\nwill clear\nwill i a 1\nsaved clear\nsaved i a 1\n",
         ab, 0, ""},
        {"the last line cut by the kill", "will i a 1\nsaved i a 1\nwill i a 2\nsav", ab, 0, "dropped"},
        {"killed before the commit", "will i a 1\nsaved i a 1\nwill i a 2\nwill s b u\n", ab, 0, "dropped"},
        {"killed after the commit, before its lines", "will i a 0\nsaved i a 0\nwill i a 1\nwill s b t\n", ab, 0,
         "landed"},
        {"killed among the saved lines", "will i a 1\nwill s b t\nsaved i a 1\n", ab, 0, ""},
        {"killed among the saved lines, store behind", "will i a 1\nwill s b u\nsaved i a 1\n", ab, 1, ""},
        {"a torn last save", "will i a 0\nwill s b t\nsaved i a 0\nsaved s b t\nwill i a 1\nwill s b u\n", ab, 2, ""},
        {"a refused save changes nothing", "will i a 1\nsaved i a 1\nwill i a 7\ndropped\n", ab, 0, ""},
        {"settled lines of an earlier check", "will i a 5\nlanded\nwill i a 1\nsaved i a 1\nwill s b q\ndropped\n", ab, 0,
         ""},
        {"a line of no known kind", "will i a 1\nsaved i a 1\nhello\n", ab, 1, ""},
        {"a bad value", "will i a one\nsaved i a one\n", ab, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveJournalCheck check(c.journal);
        const std::vector<std::string> faults = check.check(lookIn(c.store));
        EXPECT_EQ(faults.size(), c.faults) << (faults.empty() ? "" : faults[0]);
        EXPECT_EQ(check.resolution(), c.resolution);
    }
}

// Saves as fast as the child can make them, each a set of values that must agree; the parent kills it
// at a moment of its choosing and judges the store by the journal.
TEST(SaveJournalTest, AChildKilledDuringJournalledSavesLeavesEverySavedValueOnDisk) {
    for (const int delayMs : {0, 1, 5, 17}) {
        SCOPED_TRACE(delayMs);
        TempFolder folder;
        const std::string db = (folder / "prefs.db").string(), journal = (folder / "journal").string();
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = runChild([&]() -> int {
            close(ready[0]);
            PlayerPrefs::open(db);
            PlayerPrefs::setJournal(std::make_unique<SaveJournal>(journal));
            for (int round = 1;; ++round) {
                PlayerPrefs::setInt("round", round);
                // Five keys are rewritten in turn with lengths from 200 to 899, so the journal
                // holds many outdated values for each key and the check has to go by the latest.
                PlayerPrefs::setString("text " + std::to_string(round % 5), std::string(200 + round % 700, 'r'));
                // Deletes the key that the next round writes again. Round 7 writes "text 2" and
                // deletes "text 3", last written in round 3, and round 8 brings it back, so kills
                // can also fall around deletions.
                if (round % 7 == 0) PlayerPrefs::deleteKey("text " + std::to_string((round + 1) % 5));
                PlayerPrefs::save();
                if (round == 1 && write(ready[1], "r", 1) != 1) return 1;  // the kill comes after a first save
            }
        });
        // With this end closed, a child that dies before its first save makes the read return 0
        // instead of blocking.
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        kill(child, SIGKILL);
        // The store stays in use until the child has ended, so the open below depends on this
        // wait.
        waitFor(child);
        auto store = PrefsStore::openFile(db);
        SaveJournalCheck check(readBytes(journal));
        // The lookup hands out pointers into the open store, which therefore has to stay open
        // while the check runs.
        const std::vector<std::string> faults =
            check.check([&](const std::string& key) { return store->find(key); });
        // gtest evaluates the message only when the expectation fails, so faults[0] is never read
        // from an empty vector.
        EXPECT_TRUE(faults.empty()) << faults[0];
        // An empty journal would yield no faults either; this makes sure that there was something
        // to judge.
        EXPECT_GT(check.savedKeys(), 0u);
    }
}

}  // namespace
