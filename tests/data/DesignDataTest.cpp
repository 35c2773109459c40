// The content set and the reading of design records: every file loads, every cross-reference holds, and
// faulty records stop with the file, the record and the field named.
#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"

#include <set>

#include "engine/resources/DesignData.h"
#include "src/data/design/AssetReader.h"
#include "src/data/design/PersistenceAsset.h"

namespace {
using namespace game;
using engine::DataFile;
using engine::DesignDataError;

// Fetched at each use inside a DesignContent test. The records belong to the world the fixture
// sets up, so a reference taken here must not be kept beyond the test that asked for it.
const PersistenceAsset& content() { return PersistenceAsset::instance(); }

// The design data are held by a world.
class DesignContent : public engine::testing::EngineFixture {};

// The load itself is an ASSERT because the remaining checks all need loaded records. Ids 1 to 20
// are the heroes every player starts with, and the loader refuses content that lacks one of them,
// as AMissingDefaultHeroOrStageLevel shows.
TEST_F(DesignContent, EveryFileLoadsAndTheDefaultHeroesExist) {
    ASSERT_NO_THROW(content());
    for (int id = 1; id <= 20; ++id) EXPECT_NE(content().getHero(id), nullptr) << id;
    // This loop covers every hero record, including heroes with ids beyond the twenty default
    // ones.
    for (const HeroAsset& hero : content().listHero) {
        EXPECT_NE(hero.grade, Grade::None) << hero.id;
        EXPECT_NE(hero.profession, Profession::None) << hero.id;
        EXPECT_GT(hero.mapBaseStat.at(StatType::Hp).value, 0) << hero.id;
        ASSERT_FALSE(hero.listSkill.empty()) << hero.id;
    }
}

// Only presence is tested, so further ids may be added, but a gap inside one of the three ranges
// fails. A draw that picks a number from a range needs a record behind each number in it.
TEST_F(DesignContent, EnemyIdsFollowTheirGradeRanges) {
    std::set<int> ids;
    for (const EnemyAsset& enemy : content().listEnemy) ids.insert(enemy.id);
    // The random enemy draws pick minions 1-16, elites 101-106 and bosses 1001-1007.
    for (int id = 1; id <= 16; ++id) EXPECT_TRUE(ids.contains(id)) << id;
    for (int id = 101; id <= 106; ++id) EXPECT_TRUE(ids.contains(id)) << id;
    for (int id = 1001; id <= 1007; ++id) EXPECT_TRUE(ids.contains(id)) << id;
}

TEST_F(DesignContent, TwentyStagesEachEndingInABossRound) {
    // Twenty entries, together with a hit for each id from 1 to 20 below, mean that stages are
    // numbered without gaps. Content for a stage 21 needs this count and the loop bound raised
    // together.
    ASSERT_EQ(content().listStage.size(), 20u);
    for (int id = 1; id <= 20; ++id) {
        const StageAsset* stage = content().getStage(id);
        ASSERT_NE(stage, nullptr) << id;
        // A stage and its level record share one id, so both lookups take the same number. These
        // are ASSERTs because the lines below dereference the stage.
        ASSERT_NE(content().getLevel(id), nullptr) << id;
        EXPECT_TRUE(stage->listRoundAsset.back().roundBoss) << id;
        for (const RoundAsset& round : stage->listRoundAsset) {
            EXPECT_FALSE(round.listTileEvent.empty()) << id;
            EXPECT_FALSE(round.listMinion.empty()) << id;
            for (TileEvent event : round.listTileEvent) EXPECT_NE(event, TileEvent::None) << id;
        }
        EXPECT_FALSE(stage->listReward.empty()) << id;
    }
}

// Rounds draw their enemies by grade, and the grade of an enemy is its id range.
TEST_F(DesignContent, RoundsNameEnemiesOfTheirGrade) {
    // The three bounds meet without overlap: 100 still passes as a minion, 101 is the first elite,
    // 1000 the last, and a boss starts at 1001. They are wider than the ids checked in
    // EnemyIdsFollowTheirGradeRanges, which leaves room for new enemies.
    for (const StageEntry& stage : content().listStage)
        for (const RoundAsset& round : stage.asset.listRoundAsset) {
            for (int id : round.listMinion) EXPECT_TRUE(id >= 1 && id <= 100) << stage.id << " " << id;
            for (int id : round.listElite) EXPECT_TRUE(id > 100 && id <= 1000) << stage.id << " " << id;
            // The boss id counts only in a round flagged as a boss round; in other rounds the
            // field is left unchecked.
            if (round.roundBoss) {
                EXPECT_GT(round.boss, 1000) << stage.id;
            }
        }
}

// A new player's first stage is gentler than the last one.
TEST_F(DesignContent, StageOneIsTheEasiest) {
    // Follows a stage to its last round, takes that round's boss id and reads the base Hp of the
    // enemy behind it. It relies on the last round being a boss round, which
    // TwentyStagesEachEndingInABossRound checks.
    auto bossHp = [](int stageId) {
        const StageAsset* stage = content().getStage(stageId);
        return content().getEnemy(stage->listRoundAsset.back().boss)->mapBaseStat.at(StatType::Hp).value;
    };
    // Only the two ends are compared, so the stages between them may rise and fall in boss Hp
    // without failing here.
    EXPECT_LT(bossHp(1), bossHp(20));
    const RoundAsset& first = content().getStage(1)->listRoundAsset.front();
    for (TileEvent event : first.listTileEvent) EXPECT_NE(event, TileEvent::Elite);
}

TEST_F(DesignContent, EveryPackageTypeIsSoldOnce) {
    std::set<PackageType> types;
    for (const ProductPackageAsset& package : content().listProductPackage) types.insert(package.packageType);
    // Walking the enum instead of the records makes a newly added package type fail until a
    // package is written for it. None is skipped because it stands for no type.
    for (PackageType type : enumValues<PackageType>())
        if (type != PackageType::None) {
            EXPECT_TRUE(types.contains(type)) << enumName(type);
        }
    // Only a real-money price needs a store product id; a package priced in another currency may
    // leave it empty. The loader enforces the same rule, as ARealMoneyPriceWithoutItsProductId
    // shows.
    for (const ProductPackageAsset& package : content().listProductPackage)
        if (package.packagePricing.isPricingIap()) {
            EXPECT_FALSE(package.pid().empty()) << enumName(package.packageType);
        }
}

TEST_F(DesignContent, OneAchievementPerTypeAndQuestsAskForSteps) {
    // No member is skipped here, unlike None among the package types, so each achievement type
    // needs its own record.
    for (AchievementType type : enumValues<AchievementType>()) EXPECT_NE(content().getAchievement(type), nullptr) << enumName(type);
    for (const QuestAsset& quest : content().listQuest) EXPECT_GE(quest.questValue(), 1);
    EXPECT_NE(content().getAttendance(AttendanceType::Attendance14Day), nullptr);
    EXPECT_NE(content().getAttendance(AttendanceType::Attendance7Day), nullptr);
}

TEST_F(DesignContent, RelicsCoverTheChestGrades) {
    // One relic of a grade is enough to satisfy the check, so a failure means that a whole grade
    // has no relic at all.
    for (Grade grade : {Grade::Common, Grade::Rare, Grade::Epic, Grade::Legendary}) {
        bool found = false;
        for (const RelicAsset& relic : content().listRelic) found = found || relic.grade == grade;
        EXPECT_TRUE(found) << enumName(grade);
    }
}

// ---- reading records

std::string errorOf(const std::function<void()>& read) {
    // Only DesignDataError is turned into text. An exception of another type passes through and
    // fails the calling test, so a reader that lets a raw library error escape is noticed as well.
    try {
        read();
    } catch (const DesignDataError& e) {
        return e.what();
    }
    return "no error";
}

// Each record is valid JSON with one fault: a required field left out, a value that names no
// member, and a map key that names no member. The full message is compared, so its wording and the
// order of file, record, id, field and reason are fixed here. Record numbers count from 0.
TEST(AssetReader, FaultsNameTheFileTheRecordAndTheField) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {R"([{"id":3,"displayName":"x","grade":"Rare","elemental":"Fire","profession":"Ronin","mapBaseStat":{},"listSkill":[]}])",
         "heroes.json: record 0 (id 3): field \"skillCD\": required field is missing"},
        {R"([{"id":4,"displayName":"x","grade":"Mythic","elemental":"Fire","profession":"Ronin","mapBaseStat":{},"skillCD":1,"listSkill":[]}])",
         "heroes.json: record 0 (id 4): field \"grade\": \"Mythic\" is not a member name"},
        {R"([{"id":5,"displayName":"x","grade":"Rare","elemental":"Fire","profession":"Ronin","mapBaseStat":{"Speed":{"value":1}},"skillCD":1,"listSkill":[]}])",
         "heroes.json: record 0 (id 5): field \"mapBaseStat\": key \"Speed\" is not a member name"},
    };
    for (const Case& c : cases) {
        // No file is opened: the name only goes into the messages. Parsing stays outside errorOf,
        // so an error caught there can only come from reading the records.
        const DataFile file = DataFile::parse("heroes.json", c.text);
        EXPECT_EQ(errorOf([&] { readRecords<HeroAsset>(file.records()); }), c.expected);
    }
}

TEST(AssetReader, ABrokenFileStopsWithItsName) {
    // Just the file name is looked for, which leaves the wording of the JSON fault free to change.
    // The failure still has to arrive as a DesignDataError, or errorOf would not catch it.
    EXPECT_NE(errorOf([] { DataFile::parse("stages.json", "[{"); }).find("stages.json"), std::string::npos);
}

TEST(RewardRecords, PricingAndClonesAndPeriods) {
    // Goes through every currency, so a new one counts as an in-game price unless isPricingIap is
    // extended for it.
    for (CurrencyType currency : enumValues<CurrencyType>())
        EXPECT_EQ(PackagePricing(currency, 1, "p").isPricingIap(), currency == CurrencyType::Iap) << enumName(currency);
    const PackageItem authored(RewardType::Gold, 3000, 0);
    // Amounts are added to a clone so that the authored record keeps its own: 3000 + 400 gives
    // 3400 in the copy while the source stays at 3000.
    PackageItem copy = authored.clone();
    copy.addAmount(400);
    EXPECT_EQ(authored.amount, 3000);
    EXPECT_EQ(copy.amount, 3400);
    EventAttendanceAsset attendance;
    attendance.periodActivationDay = 7;
    attendance.periodInactivationDay = 7;
    // The period is the sum of both spans, 7 active days and 7 inactive days.
    EXPECT_EQ(attendance.periodDay(), 14);
}

TEST(ValueFormations, IncrementGrowsByFullIntervals) {
    // Base 10, step 2, interval 3: the value is the base plus the step for each full interval in
    // the level. Level 2 has none and stays at 10, level 3 has one and gives 12, level 7 has two
    // and gives 10 + 2 * 2 = 14.
    const ValueIncrement v(10, false, 2, 3);
    const std::pair<int, float> table[] = {{0, 10}, {1, 10}, {2, 10}, {3, 12}, {7, 14}};
    for (auto [level, expected] : table) EXPECT_FLOAT_EQ(v.getValue(level), expected) << level;
    // Asking for a second value when the list holds only one gives 0 instead of reading past its
    // end.
    StringFormation one;
    one.listValue = {ValueFormation(0.25f, true)};
    EXPECT_FLOAT_EQ(one.firstValue(), 0.25f);
    EXPECT_FLOAT_EQ(one.secondValue(), 0.0f);
}

}  // namespace

// A copy of the content with one fault each: the load stops with the place of the fault.
#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/testing/TempFolder.h"

namespace {
using namespace game;

// Gives each test its own copy of the data folder to damage, so the real content is never written
// to. A test calls edit to plant a fault and then loadError, which loads the copy and returns the
// message.
class BrokenContentTest : public ::testing::Test {
protected:
    BrokenContentTest() {
        // Copied without the recursive option, so only files lying directly in the data folder
        // come along. A design file moved into a subfolder would be missing from the copy.
        std::filesystem::copy(engine::Resources::assetsRoot() / "data", folder / "data");
    }
    // The assets root is global, so it must be set back or later tests would read the damaged
    // copy. The destructor body runs before the folder member is destroyed, so the root never
    // points at a folder that is already gone.
    ~BrokenContentTest() override { engine::Resources::resetAssetsRoot(); }

    // Rewrites the whole file, and edits add up over the calls of one test. Object keys may come
    // out in another order, but arrays keep theirs, so the record numbers in the messages still
    // match.
    void edit(const std::string& file, const std::function<void(nlohmann::json&)>& change) {
        const auto path = folder / ("data/" + file);
        nlohmann::json json = nlohmann::json::parse(engine::testing::readBytes(path));
        change(json);
        engine::testing::writeBytes(path, json.dump());
    }
    // Builds a fresh PersistenceAsset on each call instead of using the shared instance, so the
    // files are read again after every edit. The loaded object is dropped at once; only the
    // message matters.
    std::string loadError() {
        engine::Resources::setAssetsRoot(folder.path());
        try {
            PersistenceAsset reloaded;
        } catch (const engine::DesignDataError& e) {
            return e.what();
        }
        return "no error";
    }

    engine::testing::TempFolder folder;
};

// The baseline for the tests below: if the plain copy did not load, their errors would say nothing
// about the planted faults.
TEST_F(BrokenContentTest, TheUntouchedCopyLoads) { EXPECT_EQ(loadError(), "no error"); }

TEST_F(BrokenContentTest, ABossThatIsNoEnemy) {
    // 9999 lies in the id range of bosses, so only the lookup among the enemies can refuse it. The
    // message counts rounds from 0, so item 2 is the third round.
    edit("stages.json", [](nlohmann::json& j) { j[0]["listRoundAsset"][2]["boss"] = 9999; });
    EXPECT_EQ(loadError(), "stages.json: record 0 (id 1): field \"listRoundAsset\": item 2: field \"boss\": id 9999 is not in enemies.json");
}

TEST_F(BrokenContentTest, ARewardOfAHeroThatDoesNotExist) {
    // For a hero fragment the itemId is a hero id, which makes it a cross-reference into
    // heroes.json. Packages are named in the message by their position alone, with no id.
    edit("packages.json", [](nlohmann::json& j) { j[0]["listPackage"][0] = {{"rewardType", "HeroFragment"}, {"amount", 1}, {"itemId", 77}}; });
    EXPECT_EQ(loadError(), "packages.json: record 0: field \"listPackage\": item 0: field \"itemId\": hero 77 is not in heroes.json");
}

TEST_F(BrokenContentTest, ADuplicateId) {
    // Record 4 normally holds hero 5, so this edit also removes a default hero. The duplicate has
    // to be reported first, at the second record that uses the id.
    edit("heroes.json", [](nlohmann::json& j) { j[4]["id"] = 1; });
    EXPECT_EQ(loadError(), "heroes.json: record 4 (id 1): field \"id\": id 1 is used twice");
}

TEST_F(BrokenContentTest, AMissingDefaultHeroOrStageLevel) {
    edit("heroes.json", [](nlohmann::json& j) { j[4]["id"] = 90; });
    EXPECT_EQ(loadError(), "heroes.json: hero 5 is missing: heroes 1 to 20 are every player's first heroes");
    // Puts hero 5 back, because edits accumulate and the next load should hold the level fault
    // alone.
    edit("heroes.json", [](nlohmann::json& j) { j[4]["id"] = 5; });
    // Index 19 is the twentieth level record, the one stage 20 depends on.
    edit("levels.json", [](nlohmann::json& j) { j.erase(j.begin() + 19); });
    EXPECT_EQ(loadError(), "levels.json: stage 20 of stages.json has no level record");
}

TEST_F(BrokenContentTest, AMissingFile) {
    std::filesystem::remove(folder / "data/quests.json");
    EXPECT_NE(loadError().find("quests.json"), std::string::npos);
}

// A number outside what the game plays with stops the load like a missing field, whole numbers and
// fractions alike, at either end of the range; the ends themselves are taken.
TEST_F(BrokenContentTest, NumbersOutsideTheirRange) {
    using Json = nlohmann::json;
    // Each row sets one field of one record and names the text the error must hold. Limits depend
    // on where the field stands, not on its name: a value may reach 1000000 in a base stat but
    // only 100 in an elemental buff. Pairs such as 1000000 and 1000001 for an amount show that the
    // limit itself is allowed.
    const struct Case {
        const char* file;
        // The lambdas spell out their Json& return type because without it they would return a
        // copy, and the change has to reach the parsed document itself.
        std::function<Json&(Json&)> at;  // the record holding the field
        const char* field;
        Json value;
        const char* says;  // empty: the value is taken
    } cases[] = {
        {"elemental_buffs.json", [](Json& j) -> Json& { return j["mapElementalBuff"]["Fire"]["mapElementalValueBuff"]["Earth"]; }, "value", 1e38,
         "field \"value\": 1e+38 is outside -100 to 100"},
        {"elemental_buffs.json", [](Json& j) -> Json& { return j["mapElementalBuff"]["Fire"]["mapElementalValueBuff"]["Earth"]; }, "duration", -0.5,
         "field \"duration\": -0.5 is outside 0 to 3600"},
        {"enemy_skills.json", [](Json& j) -> Json& { return j[0]["effectStat"]; }, "value", 1e38, "is outside -100 to 100"},
        {"enemy_skills.json", [](Json& j) -> Json& { return j[0]["effectStat"]; }, "cooldown", 3600, ""},
        {"enemy_skills.json", [](Json& j) -> Json& { return j[0]["effectStat"]; }, "cooldown", 3600.5, "is outside 0 to 3600"},
        {"synergies.json", [](Json& j) -> Json& { return j[0]["mapBuffFormation"]["2"]["list"][0]["buffValue"]; }, "value", 3e9,
         "field \"value\": 3000000000 is outside -1000000 to 1000000"},
        {"heroes.json", [](Json& j) -> Json& { return j[0]["mapBaseStat"]["Hp"]; }, "value", -1, "is outside 0 to 1000000"},
        {"heroes.json", [](Json& j) -> Json& { return j[0]; }, "skillCD", 1e30, "field \"skillCD\": 1e+30 is outside 0 to 3600"},
        {"magic_cards.json", [](Json& j) -> Json& { return j[0]["valueIncrement"]["listValue"][0]; }, "value", 500, "is outside -100 to 100"},
        {"relics.json", [](Json& j) -> Json& { return j[0]["listBuffFormation"][0]["buffValue"]; }, "incrementInterval", 0,
         "field \"incrementInterval\": 0 is outside 1 to 1000"},
        {"packages.json", [](Json& j) -> Json& { return j[0]["listPackage"][0]; }, "amount", 1000000, ""},
        {"packages.json", [](Json& j) -> Json& { return j[0]["listPackage"][0]; }, "amount", 1000001, "is outside 0 to 1000000"},
        {"packages.json", [](Json& j) -> Json& { return j[0]["packagePricing"]; }, "price", -1, "is outside 0 to 1000000"},
        {"quests.json", [](Json& j) -> Json& { return j[0]["timedInfo"]; }, "timedHourEachStep", 1e10, "is outside 0 to 8784"},
        {"attendance.json", [](Json& j) -> Json& { return j[0]; }, "periodActivationDay", 0, "is outside 1 to 366"},
        {"stages.json", [](Json& j) -> Json& { return j[0]; }, "id", 1000000, "field \"id\": 1000000 is outside 0 to 999999"},
        {"levels.json", [](Json& j) -> Json& { return j[0]; }, "col", 101, "is outside 0 to 100"},
    };
    for (const Case& c : cases) {
        // The checks below do not say which row they belong to, so the trace adds file, field and
        // value to a failure.
        SCOPED_TRACE(std::string(c.file) + " " + c.field + " = " + c.value.dump());
        // The bytes are kept and written back at the end of the pass, so each row is tried against
        // otherwise sound content.
        const std::string original = engine::testing::readBytes(folder / "data" / c.file);
        // Indexing a JSON object by an absent key adds that key, so a row can also set a field
        // that the record leaves out.
        edit(c.file, [&](Json& j) { c.at(j)[c.field] = c.value; });
        const std::string error = loadError();
        if (*c.says) {
            // A refusal must start with the right file name as well as give the reason, so a fault
            // reported from another file does not pass.
            EXPECT_TRUE(error.starts_with(c.file)) << error;
            EXPECT_NE(error.find(c.says), std::string::npos) << error;
        } else {
            EXPECT_EQ(error, "no error");
        }
        engine::testing::writeBytes(folder / "data" / c.file, original);
    }
}

// A table keyed by a count: a key beyond any count is refused, not read as a huge number.
TEST_F(BrokenContentTest, ACountKeyOutsideItsRange) {
    // The new key receives a copy of a valid entry, which leaves the key itself as the only thing
    // to refuse.
    edit("synergies.json", [](nlohmann::json& j) { j[0]["mapBuffFormation"]["2000"] = j[0]["mapBuffFormation"]["2"]; });
    EXPECT_NE(loadError().find("key \"2000\" is not a whole number from 0 to 1000"), std::string::npos);
}

TEST_F(BrokenContentTest, ARealMoneyPriceWithoutItsProductId) {
    edit("packages.json", [](nlohmann::json& j) {
        for (auto& p : j)
            if (p["packagePricing"]["priceCurrency"] == "Iap") {
                // Stopping after the first real-money package keeps it to one fault, whichever
                // position that package has in the file.
                p["packagePricing"].erase("pid");
                break;
            }
    });
    EXPECT_NE(loadError().find("field \"pid\": a real-money price needs its store product id"), std::string::npos);
}

}  // namespace
