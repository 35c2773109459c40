/*
 * Tests a preference store that keeps int, float and string values under string keys, in a file or
 * in memory. Reads see writes and deletes at once, but the file receives them only through save,
 * and closing drops whatever was not saved. The store is static state, so each test opens what it
 * needs and TearDown closes it again. Tests of persistence call reopen to compare what was set
 * with what was saved.
 */
#include "engine/storage/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/platform/Debug.h"
#include "engine/testing/TempFolder.h"

using engine::PlayerPrefs;
using engine::StoreError;
using engine::testing::TempFolder;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    // Runs before mFolder is destroyed, so the store lets go of its file before the folder object
    // ends.
    void TearDown() override { PlayerPrefs::close(); }

    // Closes and opens the file again: only what was saved comes back.
    void reopen() {
        PlayerPrefs::close();
        PlayerPrefs::open(mFile.string());
    }

    TempFolder mFolder;
    // Must stay below mFolder, because members are initialised in the order of declaration and
    // this one reads it.
    std::filesystem::path mFile = mFolder / "data" / "prefs.db";
};

// Compares bit patterns, because == would accept 0.0 for -0.0 and would reject a NaN that came
// back unchanged.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(PlayerPrefsTest, EveryTypeRoundTripsThroughTheFileExactly) {
    // Negative zero, the smallest subnormal, the largest finite value, infinity and NaN are values
    // that a conversion to text and back can easily change.
    const float floats[] = {0.1f, -0.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    const int ints[] = {0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    // The length 10 keeps the zero byte within the string: three letters, the zero and six more
    // letters. A store that stops at the first zero would return just "nul".
    const std::string strings[] = {"", "plain", std::string("nul\0inside", 10), "ünïcödé ✓", "quote ' and \"; DROP TABLE prefs;--"};

    PlayerPrefs::open(mFile.string());  // also creates the missing "data" folder
    for (std::size_t i = 0; i < std::size(floats); ++i) PlayerPrefs::setFloat("f" + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < std::size(ints); ++i) PlayerPrefs::setInt("i" + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < std::size(strings); ++i) PlayerPrefs::setString("s" + std::to_string(i), strings[i]);
    // The same text now serves as a key, so quotes and SQL words must be treated as plain data in
    // keys as well as in values.
    PlayerPrefs::setString(strings[4], "a key that looks like SQL");
    PlayerPrefs::save();
    reopen();

    // The defaults 7 and "default" match none of the stored values, so a lost entry cannot pass
    // for a stored one.
    for (std::size_t i = 0; i < std::size(floats); ++i)
        EXPECT_TRUE(sameBits(PlayerPrefs::getFloat("f" + std::to_string(i), 7.f), floats[i])) << "float " << i;
    for (std::size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(PlayerPrefs::getInt("i" + std::to_string(i), 7), ints[i]);
    for (std::size_t i = 0; i < std::size(strings); ++i)
        EXPECT_EQ(PlayerPrefs::getString("s" + std::to_string(i), "default"), strings[i]) << "string " << i;
    EXPECT_EQ(PlayerPrefs::getString(strings[4]), "a key that looks like SQL");
}

// A key holds one value of one type. Once setString has replaced the int, getInt gives its default
// of -3 and not the earlier 6.
TEST_F(PlayerPrefsTest, WritesAreSeenAtOnceAndOverwritesChangeTheType) {
    PlayerPrefs::openInMemory();
    PlayerPrefs::setInt("k", 5);
    EXPECT_EQ(PlayerPrefs::getInt("k"), 5);
    PlayerPrefs::setInt("k", 6);
    EXPECT_EQ(PlayerPrefs::getInt("k"), 6);
    PlayerPrefs::setString("k", "now text");
    EXPECT_EQ(PlayerPrefs::getString("k"), "now text");
    EXPECT_EQ(PlayerPrefs::getInt("k", -3), -3);
}

// Values are not converted between types: a key that holds another type reads like a missing one.
// Without a default argument the getters give 0, 0.0 or an empty string.
TEST_F(PlayerPrefsTest, ReadingAnotherTypeOrAMissingKeyGivesTheDefault) {
    PlayerPrefs::openInMemory();
    PlayerPrefs::setInt("int", 42);
    PlayerPrefs::setFloat("float", 1.5f);
    PlayerPrefs::setString("string", "12");

    EXPECT_EQ(PlayerPrefs::getFloat("int", -1.f), -1.f);
    EXPECT_EQ(PlayerPrefs::getString("int", "d"), "d");
    EXPECT_EQ(PlayerPrefs::getInt("float", -1), -1);
    EXPECT_EQ(PlayerPrefs::getString("float"), "");
    EXPECT_EQ(PlayerPrefs::getInt("string"), 0);  // no parsing of "12"
    EXPECT_EQ(PlayerPrefs::getFloat("string"), 0.f);
    EXPECT_EQ(PlayerPrefs::getInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::getInt("missing", 9), 9);
    EXPECT_EQ(PlayerPrefs::getFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::getString("missing", "x"), "x");
    // A mismatched read is only a read: the value is still there for its own type.
    EXPECT_TRUE(PlayerPrefs::hasKey("int"));
    EXPECT_EQ(PlayerPrefs::getInt("int"), 42);
}

TEST_F(PlayerPrefsTest, DeletesAreSeenAtOnceAndLastOnlyWhenSaved) {
    PlayerPrefs::open(mFile.string());
    PlayerPrefs::setInt("a", 1);
    PlayerPrefs::setInt("b", 2);
    PlayerPrefs::setInt("c", 3);
    PlayerPrefs::save();

    PlayerPrefs::deleteKey("a");
    // Deleting a key that does not exist is allowed and has no effect.
    PlayerPrefs::deleteKey("never there");
    EXPECT_FALSE(PlayerPrefs::hasKey("a"));
    EXPECT_EQ(PlayerPrefs::getInt("a", -1), -1);
    reopen();  // the delete was not saved
    EXPECT_EQ(PlayerPrefs::getInt("a"), 1);

    PlayerPrefs::deleteKey("a");
    PlayerPrefs::save();
    reopen();
    EXPECT_FALSE(PlayerPrefs::hasKey("a"));
    EXPECT_TRUE(PlayerPrefs::hasKey("b"));

    // deleteAll also has to reach the file: "b" and "c" were saved earlier and must be gone after
    // the next save, while "after", written later than the delete, must remain.
    PlayerPrefs::deleteAll();
    EXPECT_FALSE(PlayerPrefs::hasKey("b"));
    PlayerPrefs::setInt("after", 4);  // a write after deleteAll survives it
    PlayerPrefs::save();
    reopen();
    EXPECT_FALSE(PlayerPrefs::hasKey("b"));
    EXPECT_FALSE(PlayerPrefs::hasKey("c"));
    EXPECT_EQ(PlayerPrefs::getInt("after"), 4);
}

TEST_F(PlayerPrefsTest, OnlySavedWritesComeBackAfterCloseAndTheDropIsLogged) {
    std::vector<std::string> warnings;
    engine::Debug::setSink([&](engine::LogType type, std::string_view line) {
        if (type == engine::LogType::Warning) warnings.emplace_back(line);
    });
    PlayerPrefs::open(mFile.string());
    PlayerPrefs::setInt("saved", 1);
    PlayerPrefs::save();
    // Everything was saved, so this reopening must not log a warning.
    reopen();
    EXPECT_TRUE(warnings.empty());
    PlayerPrefs::setInt("saved", 2);
    PlayerPrefs::setInt("unsaved", 3);
    // Two changes are pending here, one overwrite and one new key, and the warning must count
    // both. The file still holds 1 for "saved".
    reopen();
    // Removed before the ASSERT below, which can leave the test early while the sink still refers
    // to the local vector.
    engine::Debug::setSink(nullptr);
    EXPECT_EQ(PlayerPrefs::getInt("saved"), 1);
    EXPECT_FALSE(PlayerPrefs::hasKey("unsaved"));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("2 unsaved change(s)"), std::string::npos) << warnings[0];
}

// Saving is allowed on a store in memory but does not carry its values over: opening in memory
// again starts with an empty one.
TEST_F(PlayerPrefsTest, InMemoryStoreStartsEmptyEachTime) {
    PlayerPrefs::openInMemory();
    PlayerPrefs::setInt("k", 1);
    PlayerPrefs::save();
    PlayerPrefs::openInMemory();
    EXPECT_FALSE(PlayerPrefs::hasKey("k"));
}

TEST_F(PlayerPrefsTest, EveryCallBeforeOpenIsAClearError) {
    // Closing is allowed when nothing is open, here and again in TearDown.
    PlayerPrefs::close();
    EXPECT_FALSE(PlayerPrefs::isOpen());
    // Reads must fail like writes do. A getter that returned its default here would hide that the
    // store was not opened.
    const std::function<void()> calls[] = {
        [] { PlayerPrefs::setInt("k", 1); },     [] { PlayerPrefs::getInt("k"); },
        [] { PlayerPrefs::setFloat("k", 1.f); }, [] { PlayerPrefs::getFloat("k"); },
        [] { PlayerPrefs::setString("k", ""); }, [] { PlayerPrefs::getString("k"); },
        [] { PlayerPrefs::hasKey("k"); },        [] { PlayerPrefs::deleteKey("k"); },
        [] { PlayerPrefs::deleteAll(); },        [] { PlayerPrefs::save(); },
    };
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "no error before open";
        } catch (const StoreError& e) {
            EXPECT_STREQ(e.what(), "preference store is not open");
        }
    }
}

// Opening a new file must not give up the current store until the new one is accepted. Otherwise
// the failed call would lose "k", which is not saved yet.
TEST_F(PlayerPrefsTest, ARefusedOpenKeepsTheOpenStore) {
    PlayerPrefs::open(mFile.string());
    PlayerPrefs::setInt("k", 1);
    // Fills the file with one repeated byte, so it exists and has content but is no database.
    engine::testing::writeBytes(mFolder / "garbage.db", std::string(4096, '\x5a'));
    EXPECT_THROW(PlayerPrefs::open((mFolder / "garbage.db").string()), StoreError);
    ASSERT_TRUE(PlayerPrefs::isOpen());
    EXPECT_EQ(PlayerPrefs::getInt("k"), 1);
    // Needed before the next open, which releases the store and would drop an unsaved "k".
    PlayerPrefs::save();
    PlayerPrefs::open(mFile.string());  // the same file again: released and reopened, not "in use"
    EXPECT_EQ(PlayerPrefs::getInt("k"), 1);
}

}  // namespace
