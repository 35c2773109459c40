/*
 * Fixes the form in which PrefsArrayStore keeps arrays and single values in PlayerPrefs, and what
 * its readers do with missing or damaged entries. Most arrays are one Base64 block; text arrays
 * put a block of lengths before a bar and the joined texts after it. The tests write through the
 * typed setters and look at the raw entry, or plant a raw entry and read it through the typed
 * getters. Messages logged on the way are gathered in the fixture's errors list. A change to the
 * stored form would make entries that are already saved unreadable.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "DataFixture.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/platform/Encoding.h"
#include "src/data/keys/PrefsArrayStore.h"

namespace {

using engine::PlayerPrefs;
using engine::Base64;
using game::PrefsArrayStore;

class PrefsArrayStoreTest : public datatest::DataTest {};

// Suits entries that are Base64 throughout. A text array is not, because of its bar, and value()
// would throw on it.
std::vector<std::uint8_t> storedBlock(const std::string& key) { return Base64::decode(PlayerPrefs::getString(key)).value(); }
std::string b64(std::vector<std::uint8_t> bytes) { return Base64::encode(bytes); }

TEST_F(PrefsArrayStoreTest, ArraysAreStoredInTheirExactByteForm) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; for the same
        // reason each of them names the key "k" itself.
        bool (*write)();
        std::vector<std::uint8_t> block;
    };
    // Compared byte for byte, since a round trip alone would still succeed if writer and reader
    // changed the layout together.
    const Case golden[] = {
        {"int [1, 256]", [] { return PrefsArrayStore::SetIntArray("k", {1, 256}); }, {1, 1, 0, 0, 0, 0, 1, 0, 0}},
        {"int [-1]", [] { return PrefsArrayStore::SetIntArray("k", {-1}); }, {1, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"empty float", [] { return PrefsArrayStore::SetFloatArray("k", {}); }, {0}},
        {"float [1.0]", [] { return PrefsArrayStore::SetFloatArray("k", {1.0f}); }, {0, 0, 0, 0x80, 0x3F}},
        {"vector2 [(1, -2)]", [] { return PrefsArrayStore::SetVector2Array("k", {{1, -2}}); }, {4, 0, 0, 0x80, 0x3F, 0, 0, 0, 0xC0}},
        {"bool [t, f, t]", [] { return PrefsArrayStore::SetBoolArray("k", {true, false, true}); }, {2, 3, 0, 0, 0, 5}},
        {"bool x9", [] { return PrefsArrayStore::SetBoolArray("k", std::vector<bool>(9, true)); }, {2, 9, 0, 0, 0, 0xFF, 1}},
        {"colour", [] { return PrefsArrayStore::SetColor("k", {0, 0, 0, 1}); }, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x3F}},
    };
    for (const Case& c : golden) {
        ASSERT_TRUE(c.write()) << c.name;
        EXPECT_EQ(storedBlock("k"), c.block) << c.name;
    }
    // Reads what the last row above left under the key, so a row added after the colour one would
    // change this text.
    EXPECT_EQ(PlayerPrefs::getString("k"), "AAAAAAAAAAAAAAAAAAAAgD8=");
}

TEST_F(PrefsArrayStoreTest, ValuesReadBackAsWritten) {
    PrefsArrayStore::SetIntArray("ints", {1, 256, -7, std::numeric_limits<int>::min()});
    // Includes a negative number and the smallest int, where a lost sign or a lost high byte would
    // show.
    EXPECT_EQ(PrefsArrayStore::GetIntArray("ints"), (std::vector<int>{1, 256, -7, std::numeric_limits<int>::min()}));
    PrefsArrayStore::SetFloatArray("floats", {0.1f, -3.5f});
    EXPECT_EQ(PrefsArrayStore::GetFloatArray("floats"), (std::vector<float>{0.1f, -3.5f}));
    // Ten values do not fit in one byte of bits, so the step into a second byte is covered too.
    const std::vector<bool> bits = {true, false, true, true, false, false, false, true, true, false};
    PrefsArrayStore::SetBoolArray("bits", bits);
    EXPECT_EQ(PrefsArrayStore::GetBoolArray("bits"), bits);
    PrefsArrayStore::SetVector3("v3", {1, 2, 3});
    EXPECT_EQ(PrefsArrayStore::GetVector3("v3").z, 3);
    PrefsArrayStore::SetQuaternionArray("qs", {{0.5f, 0.5f, 0.5f, 0.5f}});
    EXPECT_EQ(PrefsArrayStore::GetQuaternionArray("qs").at(0).w, 0.5f);

    // Covers an empty text, characters of several bytes and a text of 255 letters, the longest
    // that is accepted; 256 is refused further down.
    const std::vector<std::string> texts = {"", "plain", "naïve ☃", "🙂x", std::string(255, 'a')};
    ASSERT_TRUE(PrefsArrayStore::SetStringArray("texts", texts));
    EXPECT_EQ(PrefsArrayStore::GetStringArray("texts"), texts);
    // Lengths count 16-bit units: the emoji takes two.
    PrefsArrayStore::SetStringArray("one", {"🙂x"});
    // Two units for the emoji and one for the x make the length 3, while the text after the bar
    // stays as it was given.
    EXPECT_EQ(PlayerPrefs::getString("one"), b64({3, 3}) + "|🙂x");
}

TEST_F(PrefsArrayStoreTest, SingleValuesAndDefaults) {
    PrefsArrayStore::SetBool("b", true);
    EXPECT_EQ(PlayerPrefs::getInt("b"), 1);
    EXPECT_TRUE(PrefsArrayStore::GetBool("b"));
    // Only a stored 1 reads as true. Any other stored number is false, and the default does not
    // step in because the key exists.
    PlayerPrefs::setInt("two", 2);
    EXPECT_FALSE(PrefsArrayStore::GetBool("two", true));
    EXPECT_TRUE(PrefsArrayStore::GetBool("missing", true));
    EXPECT_FALSE(PrefsArrayStore::GetBool("missing"));

    // A 64-bit value is split over two int entries: 2^32 + 5 leaves 5 in the low half and 1 in the
    // high half.
    ASSERT_TRUE(PrefsArrayStore::SetLong("xp", (std::int64_t{1} << 32) + 5));
    EXPECT_EQ(PlayerPrefs::getInt("xp_lo"), 5);
    EXPECT_EQ(PlayerPrefs::getInt("xp_hi"), 1);
    EXPECT_EQ(PrefsArrayStore::GetLong("xp"), (std::int64_t{1} << 32) + 5);
    PrefsArrayStore::SetLong("neg", -3);
    EXPECT_EQ(PrefsArrayStore::GetLong("neg"), -3);
    EXPECT_EQ(PrefsArrayStore::GetLong("none", -1), -1);
    // Each half falls back on its own half of the default. With only the low half stored as 7, the
    // high half comes from -1, whose bits are all set.
    PlayerPrefs::setInt("half_lo", 7);
    EXPECT_EQ(PrefsArrayStore::GetLong("half", -1), static_cast<std::int64_t>(0xFFFFFFFF00000007));

    // The defaults differ by type: a missing quaternion has w 1, as the identity rotation does,
    // while a missing colour has alpha 0.
    const auto q = PrefsArrayStore::GetQuaternion("none");
    EXPECT_EQ(q.w, 1);
    EXPECT_EQ(PrefsArrayStore::GetColor("none").a, 0);
    // Two stored components are not stretched to (4, 5, 0): the reader wants all three or gives
    // zero.
    PrefsArrayStore::SetVector2("v2", {4, 5});
    EXPECT_EQ(PrefsArrayStore::GetVector3("v2").x, 0) << "too few components give the zero vector";
    EXPECT_EQ(PrefsArrayStore::GetVector2("none", {9, 9}).x, 9);
    // For a missing key the default value is repeated to the wanted size, here 4 three times.
    EXPECT_EQ(PrefsArrayStore::GetIntArray("none", 4, 3), (std::vector<int>{4, 4, 4}));
    EXPECT_EQ(PrefsArrayStore::GetStringArray("none", "x", 2), (std::vector<std::string>{"x", "x"}));
    PrefsArrayStore::SetIntArray("empty", {});
    EXPECT_TRUE(PrefsArrayStore::GetIntArray("empty", 4, 3).empty()) << "a stored empty array is not a missing key";
}

TEST_F(PrefsArrayStoreTest, OverlongOrNonUtf8TextsAreRefusedAndLeaveTheKey) {
    PrefsArrayStore::SetStringArray("texts", {"kept"});
    // One bad text refuses the whole array, the good "a" included, and nothing is written. The
    // second call fails because its bytes cannot occur in UTF-8. Each refusal logs one error,
    // which makes the two counted below.
    EXPECT_FALSE(PrefsArrayStore::SetStringArray("texts", {"a", std::string(256, 'b')}));
    EXPECT_FALSE(PrefsArrayStore::SetStringArray("texts", {"\xFF\xFE"}));
    EXPECT_EQ(PrefsArrayStore::GetStringArray("texts"), std::vector<std::string>{"kept"});
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(PrefsArrayStoreTest, UnusableBlocksReadEmptyWithTheKeyLogged) {
    struct Case {
        const char* stored;
        const char* why;
    };
    const std::string ints = b64({1, 1, 0, 0, 0});
    const Case cases[] = {
        {"not base64!", "not Base64"},
        {"", "zero-length block"},
        {"AQEA", "length not a whole element"},
        {"AAAAgD8=", "a float block read as ints"},
    };
    for (const Case& c : cases) {
        // Cleared for each row so that the message examined belongs to this row and not to an
        // earlier one.
        errors.clear();
        PlayerPrefs::setString("bad", c.stored);
        EXPECT_TRUE(PrefsArrayStore::GetIntArray("bad").empty()) << c.why;
        // Both readers meet the same damage differently: GetIntArray gives an empty array, while
        // TryGetIntArray gives no value, which lets a caller tell damage from emptiness.
        EXPECT_FALSE(PrefsArrayStore::TryGetIntArray("bad").has_value()) << c.why;
        ASSERT_FALSE(errors.empty()) << c.why;
        EXPECT_NE(errors.front().find("bad"), std::string::npos) << "the message names the key";
    }
    PlayerPrefs::setString("ints", ints);
    EXPECT_TRUE(PrefsArrayStore::GetVector2Array("ints").empty()) << "one int is not a whole Vector2";
    // A missing key is not damage, so here the result holds a value: an empty array.
    EXPECT_TRUE(PrefsArrayStore::TryGetIntArray("missing").value().empty());
}

TEST_F(PrefsArrayStoreTest, DamagedBooleanAndTextArraysNeverAllocateOrCrash) {
    struct Case {
        std::string stored;
        const char* why;
    };
    // The count comes from the stored entry and has to be checked against the bytes present before
    // memory is reserved for it. A count of nine with a single byte of bits, which holds eight, is
    // already refused.
    const Case bools[] = {
        {b64({2, 0xFF, 0xFF, 0xFF, 0xFF, 1}), "negative count"},
        {b64({2, 0xFF, 0xFF, 0xFF, 0x7F, 1}), "count far beyond the stored bits"},
        {b64({2, 9, 0, 0, 0, 0xFF}), "count beyond the stored bits"},
        {b64({2, 1, 0}), "block shorter than its header"},
        {b64({1, 1, 0, 0, 0, 1}), "an int block"},
    };
    for (const Case& c : bools) {
        PlayerPrefs::setString("bools", c.stored);
        EXPECT_TRUE(PrefsArrayStore::GetBoolArray("bools").empty()) << c.why;
    }
    // The reader needs a valid length block, then the bar, then at least as much text as the
    // lengths add up to. A length of 5 with only "abc" behind it gives an empty array, not a
    // shortened text.
    const Case texts[] = {
        {"abc|x", "separator too early"},
        {"Aw==", "no separator"},
        {b64({3, 5}) + "|abc", "text runs past the end"},
        {b64({1, 1}) + "|a", "not a text block"},
        {"A!==|a", "length block not Base64"},
    };
    for (const Case& c : texts) {
        PlayerPrefs::setString("texts", c.stored);
        EXPECT_TRUE(PrefsArrayStore::GetStringArray("texts").empty()) << c.why;
    }
}

TEST_F(PrefsArrayStoreTest, ShowArrayTypeNamesTheStoredType) {
    std::vector<std::string> lines;
    // Catches the log lines, since ShowArrayType reports through the log and returns nothing that
    // is used here.
    engine::Debug::setSink([&](engine::LogType, std::string_view line) { lines.emplace_back(line); });
    PrefsArrayStore::SetVector3Array("v", {{1, 2, 3}});
    PrefsArrayStore::SetStringArray("s", {"a"});
    PrefsArrayStore::ShowArrayType("v");
    PrefsArrayStore::ShowArrayType("s");
    PrefsArrayStore::ShowArrayType("missing");
    // Three calls give two lines: a missing key is passed over in silence. An ASSERT, because both
    // lines are indexed next.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Vector3"), std::string::npos);
    EXPECT_NE(lines[1].find("String"), std::string::npos);
}

TEST_F(PrefsArrayStoreTest, AWriteTheStoreRefusesReturnsFalse) {
    // With the store closed every write is refused, and each setter has to pass that on to its
    // caller instead of claiming success.
    PlayerPrefs::close();
    EXPECT_FALSE(PrefsArrayStore::SetIntArray("k", {1}));
    EXPECT_FALSE(PrefsArrayStore::SetBool("k", true));
    EXPECT_FALSE(PrefsArrayStore::SetLong("k", 1));
    EXPECT_FALSE(PrefsArrayStore::SetStringArray("k", {"a"}));
    EXPECT_FALSE(PrefsArrayStore::Save());
    // Opened again so that whatever runs after this test finds a working store.
    PlayerPrefs::openInMemory();
}

}  // namespace
