// Values read back from the preference store past their stated limits: each reads as its documented default,
// with one error line naming the size, and nothing is written over the stored text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DataFixture.h"
#include "engine/platform/Encoding.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/data/dungeons/DungeonHelper.h"
#include "src/data/keys/PrefsArrayStore.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/patrol/PatrolRewardHelper.h"
#include "src/data/timed/DateTimeHelper.h"
#include "src/shop/rows/BlackMarketRecords.h"

namespace {

using engine::Base64;
using engine::PlayerPrefs;
using game::PrefsArrayStore;

class StoredValueLimitsTest : public datatest::DataTest {};

// An int array block of `count` items.
std::string intBlock(std::size_t count) {
    // One type byte, then 4 bytes for each item. With 65537 items that is 262149 bytes, or 349532
    // characters of Base64, well under the 2097152 allowed for a stored block, so the item count
    // is what gets refused.
    std::vector<std::uint8_t> block(1 + 4 * count, 0);
    block[0] = static_cast<std::uint8_t>(game::ArrayType::Int32);
    return Base64::encode(block);
}
std::string boolBlock(std::uint32_t count) {
    // Booleans are packed 8 to a byte, rounded up, so the block has to state its exact count in 4
    // bytes before them: 65537 items take 5 + 8193 bytes.
    std::vector<std::uint8_t> block(5 + (count + 7) / 8, 0);
    block[0] = static_cast<std::uint8_t>(game::ArrayType::Bool);
    // Lowest byte first: 65537 is stored as 1, 0, 1, 0.
    for (int i = 0; i < 4; ++i) block[1 + i] = static_cast<std::uint8_t>(count >> (8 * i));
    return Base64::encode(block);
}
std::string textBlock(std::size_t count) {
    // A type byte and one length byte of 0 for each text; the texts are all empty, so nothing
    // follows the separator.
    std::vector<std::uint8_t> lengths(1 + count, 0);
    lengths[0] = static_cast<std::uint8_t>(game::ArrayType::String);
    return Base64::encode(lengths) + game::SaveKeys::kTextArraySeparator;
}
std::string lineUp(std::size_t bytes) {
    // The text stays valid JSON while it grows, so only its size can be the reason for a refusal.
    // The + 2 counts the two closing brackets, and the result has at least the requested number of
    // bytes.
    std::string text = R"({"listHeroicExplorerId":[1)";
    while (text.size() + 2 < bytes) text += ",1";
    return text + "]}";
}

TEST_F(StoredValueLimitsTest, OversizedValuesReadAsTheirDefault) {
    const std::string key = "limits";
    const std::string explorers = game::SaveKeys::dungeonHeroicExplorers("DarkMaze", 1);
    const std::string patrol(game::SaveKeys::kPatrolRecord);
    // The key is part of the case because explorers and the patrol record are read through helpers
    // that choose their own keys. readsDefault performs the read and tells whether the default
    // came back.
    struct Case {
        const char* name;
        std::string stored;
        std::string storedUnder;
        std::function<bool()> readsDefault;
        std::string message;  // a part of the one error line
    };
    const auto emptyInts = [&] { return PrefsArrayStore::GetIntArray(key).empty() && !PrefsArrayStore::TryGetIntArray(key); };
    // The sizes are chosen to break a limit and little else: 2097156 letters A still form whole
    // Base64 groups of 4, the date text is 19 + 40 = 59 bytes, and padding with spaces keeps the
    // patrol record valid JSON.
    const std::vector<Case> cases = {
        {"int array length", intBlock(PrefsArrayStore::kMaxArrayLength + 1), key, emptyInts, "65537 items, more than the 65536 allowed"},
        {"stored block size", std::string(PrefsArrayStore::kMaxStoredBytes + 4, 'A'), key, emptyInts, "bytes, more than the 2097152 allowed"},
        {"bool array length", boolBlock(PrefsArrayStore::kMaxArrayLength + 1), key,
         [&] { return PrefsArrayStore::GetBoolArray(key).empty(); }, "65537 items, more than the 65536 allowed"},
        {"text array length", textBlock(PrefsArrayStore::kMaxArrayLength + 1), key,
         [&] { return PrefsArrayStore::GetStringArray(key).empty(); }, "65537 items, more than the 65536 allowed"},
        {"date text length", "06/01/2026 10:00:00" + std::string(40, '0'), key,
         [&] { return game::DateTimeHelper::getSavedDateTime(key, engine::DateTime(2000, 1, 1)) == engine::DateTime(2000, 1, 1); },
         "a text of 59 bytes, longer than the 32 of any date-time"},
        {"heroic explorers", lineUp(game::HeroicExplorerDungeonData::kMaxTextBytes + 2), explorers,
         [] { return game::DungeonHelper::getListHeroicExplorerId(game::DungeonType::DarkMaze, 1).empty(); }, "more than the 4096 allowed"},
        {"patrol record", R"({"listPatrolRewardInfo":[])" + std::string(game::PatrolRewardData::kMaxTextBytes, ' ') + "}", patrol,
         [] { return game::PatrolRewardHelper::loadRecord().listPatrolRewardInfo.size() == game::PatrolRewardData::defaultRecord().listPatrolRewardInfo.size(); },
         "more than the 65536 allowed; a fresh collection starts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::setString(c.storedUnder, c.stored);
        // Cleared after storing and before reading, so the first line belongs to this case's read.
        errors.clear();
        EXPECT_TRUE(c.readsDefault());
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.front().find(c.message), std::string::npos) << errors.front();
        EXPECT_EQ(PlayerPrefs::getString(c.storedUnder), c.stored) << "what could not be read is kept";
    }
}

TEST_F(StoredValueLimitsTest, ValuesAtTheLimitStillRead) {
    // The limit is inclusive: 65536 items are read, 65537 are not.
    PlayerPrefs::setString("limits", intBlock(PrefsArrayStore::kMaxArrayLength));
    EXPECT_EQ(PrefsArrayStore::GetIntArray("limits").size(), PrefsArrayStore::kMaxArrayLength);
    // 27 bytes with the seven fraction digits, inside the limit of 32.
    const std::string text = "06/01/2026 10:00:00.1234567";
    ASSERT_LE(text.size(), game::DateTimeHelper::kMaxTextLength);
    EXPECT_TRUE(game::DateTimeHelper::parse(text));
    EXPECT_TRUE(errors.empty());
}

TEST_F(StoredValueLimitsTest, ArraysPastTheLimitAreNotWritten) {
    const std::size_t over = PrefsArrayStore::kMaxArrayLength + 1;
    struct Case {
        const char* name;
        std::function<bool()> write;
    };
    const std::vector<Case> cases = {
        {"ints", [&] { return PrefsArrayStore::SetIntArray("limits", std::vector<int>(over)); }},
        {"floats", [&] { return PrefsArrayStore::SetFloatArray("limits", std::vector<float>(over)); }},
        {"booleans", [&] { return PrefsArrayStore::SetBoolArray("limits", std::vector<bool>(over)); }},
        {"texts", [&] { return PrefsArrayStore::SetStringArray("limits", std::vector<std::string>(over)); }},
    };
    // A plain text rather than an encoded array, so it shows whether a refused write touched the
    // key.
    PlayerPrefs::setString("limits", "kept");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        EXPECT_FALSE(c.write());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors.front().find("65537 items, more than the 65536 allowed"), std::string::npos) << errors.front();
        EXPECT_EQ(PlayerPrefs::getString("limits"), "kept");
    }
}

TEST_F(StoredValueLimitsTest, OversizedBlackMarketCacheShowsNoOffers) {
    // Valid JSON apart from its size. The second call accepts the same empty list without the
    // padding, so the refusal comes from the length alone.
    const std::string text = R"({"listPackage":[])" + std::string(game::BlackMarketPackageCache::kMaxTextBytes, ' ') + "}";
    EXPECT_FALSE(game::BlackMarketPackageCache::fromJson(text));
    EXPECT_TRUE(game::BlackMarketPackageCache::fromJson(R"({"listPackage":[]})"));
}

// nlohmann's get<int> casts a double beyond an int's range, which is undefined: such a stored patrol record
// is damage, and a fresh collection starts as for any record that does not read.
TEST_F(StoredValueLimitsTest, PatrolNumbersBeyondAnIntAreDamage) {
    const std::string item = R"({"rewardType":"Gold","amount":AMOUNT,"itemId":ITEM})";
    // Numbers are passed as text, so literals too large for an int reach the JSON unchanged.
    const auto record = [&](std::string milestone, std::string amount, std::string id) {
        std::string text = item;
        // The search is case-sensitive: AMOUNT and ITEM match the placeholders, not the field
        // names amount and itemId; 6 and 4 are the placeholders' lengths.
        text.replace(text.find("AMOUNT"), 6, amount);
        text.replace(text.find("ITEM"), 4, id);
        return R"({"listPatrolRewardInfo":[{"rewardType":"Gold","milestone":)" + milestone + R"(,"listPackageReward":[)" + text + "]}]}";
    };
    struct Case {
        const char* name;
        std::string stored;
        bool reads;
    };
    // Cut to 32 bits, 4294967297 (2^32 + 1) would pass as 1 and 18446744073709551615 (2^64 - 1) as
    // -1, so the range has to be checked before narrowing. A fraction is refused rather than
    // rounded.
    const std::vector<Case> cases = {
        {"whole numbers", record("3", "65", "0"), true},
        {"amount past a double's int", record("3", "1e300", "0"), false},
        {"milestone past an int", record("4294967297", "65", "0"), false},
        {"milestone past int64", record("18446744073709551615", "65", "0"), false},
        {"item id as a fraction", record("3", "65", "-1.5"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        PlayerPrefs::setString(std::string(game::SaveKeys::kPatrolRecord), c.stored);
        const auto data = game::PatrolRewardHelper::loadRecord();
        // loadRecord returns a record either way; the error line is what tells a fresh one from
        // the stored one.
        EXPECT_EQ(errors.empty(), c.reads);
        if (c.reads) {
            ASSERT_EQ(data.listPatrolRewardInfo.size(), 1u);
            EXPECT_EQ(data.listPatrolRewardInfo[0].milestone, 3);
        }
    }
}

}  // namespace
