// The saved keys of every module, pinned: these are the save files of every player.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "DataFixture.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/data/keys/LevelHelper.h"
#include "src/data/keys/PrefKeyBuilder.h"
#include "src/data/resources/BossHuntTicketResource.h"
#include "src/data/resources/ChallengeGorgeTicketResource.h"
#include "src/data/resources/CrystalResource.h"
#include "src/data/resources/DarkMazeTicketResource.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/resources/FreeAdTicketResource.h"
#include "src/data/resources/GoldResource.h"
#include "src/data/resources/GoldenKeyResource.h"
#include "src/data/resources/MagicRuneResource.h"
#include "src/data/resources/MilestoneQuestPointResource.h"
#include "src/data/resources/NextLevelResource.h"
#include "src/data/resources/NormalRelicChestKeyResource.h"
#include "src/data/resources/RaidTicketResource.h"
#include "src/data/resources/RedBeanResource.h"
#include "src/data/resources/SpecialRelicChestKeyResource.h"
#include "src/data/resources/TimeRuneResource.h"
#include "src/data/resources/UndoResource.h"
#include "src/data/stores/CurrentPick.h"
#include "src/data/stores/FormationHelper.h"
#include "src/data/stores/ReservedCard.h"

namespace {

using engine::PlayerPrefs;
using game::PrefKeyBuilder;
using game::PrefKeyRoot;

// The expected keys are written out as literals instead of being built by the code under test. A
// renamed root or a changed separator therefore fails here, where otherwise existing saves would
// silently read as new ones.
class SaveKeysTest : public datatest::DataTest {};

// These tags do not reach the saved keys: ReservedCard<HeroOwner> below writes "ReservedCard_#12".
// Only the infixes passed to init keep two owners apart.
struct StageOwner {};
struct HeroOwner {};
struct RelicOwner {};
struct Asset {
    int id = 0;
};

TEST_F(SaveKeysTest, BuilderJoinsRootInfixAndSuffixes) {
    PrefKeyBuilder stage(PrefKeyRoot::StageHelper);
    // The underscore is added by init even when no parts follow. A builder that was never
    // initialised, like "Gold" below, gives its bare root.
    stage.init({});
    EXPECT_EQ(stage.toString(), "StageHelper_");

    PrefKeyBuilder level(PrefKeyRoot::LevelHelper);
    // The parts are joined with nothing between them; the only underscore is the one after the
    // root.
    level.init({PrefKeyBuilder(PrefKeyRoot::HeroHelper), PrefKeyBuilder(PrefKeyRoot::FormationHelper)});
    EXPECT_EQ(level.toString(), "LevelHelper_HeroHelperFormationHelper");
    EXPECT_EQ(PrefKeyBuilder("Gold").toString(), "Gold");

    // addTo returns the given list with this builder added, so an empty list gives exactly one
    // entry.
    const auto one = PrefKeyBuilder(PrefKeyRoot::RelicHelper).addTo({});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].toString(), "RelicHelper");
}

TEST_F(SaveKeysTest, ABuiltKeyNeverChangesOnASecondInit) {
    PrefKeyBuilder key(PrefKeyRoot::LevelHelper);
    key.init({PrefKeyBuilder(PrefKeyRoot::DungeonClearedWave)});
    key.init({PrefKeyBuilder(PrefKeyRoot::DungeonClearedWave)});
    EXPECT_EQ(key.toString(), "LevelHelper_DungeonClearedWave");
    EXPECT_TRUE(errors.empty()) << "repeating the same start-up step is harmless";
    // Different parts after the key is built are refused with one error and the first key stays.
    // Otherwise a module could move to another key halfway through a run and lose sight of what it
    // had saved.
    key.init({PrefKeyBuilder(PrefKeyRoot::HeroSkin)});
    EXPECT_EQ(key.toString(), "LevelHelper_DungeonClearedWave");
    EXPECT_EQ(errors.size(), 1u);
}

// Writes through each module's own interface and then reads the raw keys from PlayerPrefs, so the
// test does not depend on the modules' readers.
TEST_F(SaveKeysTest, EveryModuleWritesItsGoldenKey) {
    game::GoldResource::setValue(7, false);
    game::RaidTicketResource::setValue(4, false);
    game::ChallengeGorgeTicketResource::setValue(1, false);
    game::RedBeanResource::setValue(5, false);
    game::StaminaHelper::setStamina(12);

    game::CurrentPick<StageOwner> stagePick;
    stagePick.init(0, nullptr, {PrefKeyBuilder(PrefKeyRoot::StageHelper)});
    stagePick.setId(3);

    game::LevelHelper heroLevels;
    heroLevels.init({}, 10, {PrefKeyBuilder(PrefKeyRoot::HeroHelper)});
    heroLevels.setLevel(12, 2);
    // A negative id keeps its sign in the key, "#-4", so it cannot collide with id 4.
    heroLevels.setLevel(-4, 1);

    game::ReservedCard<HeroOwner> heroCards;
    // With no infix the id follows the underscore directly. The relic cards below use the same id
    // 12, but their infix gives them a key of their own, so 5 and 6 do not overwrite each other.
    heroCards.init(&heroLevels, {});
    heroCards.setReservedCards(12, 5);
    game::ReservedCard<RelicOwner> relicCards;
    relicCards.init(&heroLevels, {PrefKeyBuilder(PrefKeyRoot::RelicHelper)});
    relicCards.setReservedCards(12, 6);

    static const Asset heroes[] = {{0}, {1}, {2}};
    game::FormationHelper<HeroOwner, Asset> formation;
    // The lambda captures nothing and can still use heroes because the table is static. Ids other
    // than 1 and 2 give null.
    formation.init([](int id) { return id >= 1 && id <= 2 ? &heroes[id] : nullptr; }, 6, 3, {PrefKeyBuilder(PrefKeyRoot::HeroHelper)});
    const std::vector<int> defaults = {1, 2};
    formation.setupDefault(&defaults);
    // The helper adds its own root after the one passed in, hence "HeroHelperFormationHelper". The
    // keys for the contents of each formation and for the defaults flag contain this whole pick
    // key, so changing it would move them all.
    formation.setFormationId(2);

    // Taking one Gold1 leaves 2 in the stored count. A count of 0 for Stamina still writes its
    // keys.
    game::TimedRewardLimits::countToNextReward(game::TimedRewardId::Gold1, 1);
    game::TimedRewardLimits::countToNextReward(game::TimedRewardId::Stamina, 0);

    struct Golden {
        const char* key;
        int value;
    };
    // The int values. TimedRewardPeriod_Gold1 is a day written as year, month and day in one
    // number, whereas Stamina and ArtifactAd keep a date and time as text under the same prefix
    // and are checked after the loop.
    const Golden ints[] = {
        {"ResourceHelper_Gold", 7},
        {"ResourceHelper_RaidTicket", 4},
        {"ResourceHelper_ChallengeGorgeTicket", 1},
        {"ResourceHelper_RedBean", 5},
        {"StaminaHelper_Stamina", 12},
        {"CurrentPick_StageHelper", 3},
        {"LevelHelper_HeroHelper#12", 2},
        {"LevelHelper_HeroHelper#-4", 1},
        {"ReservedCard_#12", 5},
        {"ReservedCard_RelicHelper#12", 6},
        {"CurrentPick_HeroHelperFormationHelper", 2},
        {"FormationDefaultsDone_CurrentPick_HeroHelperFormationHelper", 1},
        {"TimedRewardPeriod_Gold1", 20260601},
        {"TimedRewardCount_Gold1", 2},
        {"TimedRewardCount_Stamina", 0},
        {"GameSettings_SessionCount", 1},
    };
    for (const Golden& g : ints) {
        // hasKey tells a stored 0, such as TimedRewardCount_Stamina, from a missing key, and the
        // fallback -999 matches no row of the table.
        EXPECT_TRUE(PlayerPrefs::hasKey(g.key)) << g.key;
        EXPECT_EQ(PlayerPrefs::getInt(g.key, -999), g.value) << g.key;
    }
    EXPECT_EQ(PlayerPrefs::getString("TimedRewardPeriod_Stamina"), "06/01/2026 10:00:00");
    // Nothing in this test counts ArtifactAd, yet its period is stored all the same.
    EXPECT_EQ(PlayerPrefs::getString("TimedRewardPeriod_ArtifactAd"), "06/01/2026 10:00:00");
    // Formation 2 is the picked one, so finding contents for 1 and 3 shows that the defaults fill
    // formations that were never selected.
    EXPECT_EQ(game::PrefsArrayStore::GetIntArray("Formation1_CurrentPick_HeroHelperFormationHelper"), (std::vector<int>{1, 2}));
    // Read as raw text and not through GetIntArray, so a new array encoding fails here even if its
    // writer and reader agree with each other.
    EXPECT_EQ(PlayerPrefs::getString("Formation3_CurrentPick_HeroHelperFormationHelper"), "AQEAAAACAAAA");
    game::GameSettings::setSoundFxVolume(0.5f);
    EXPECT_EQ(PlayerPrefs::getFloat("GameSettings_SoundFx", -1), 0.5f);
    EXPECT_TRUE(PlayerPrefs::hasKey("GameSettings_Uuid"));
}

TEST_F(SaveKeysTest, ResourceKeysAreDistinctAndApartFromTheShownWords) {
    std::set<std::string> saveNames, shownNames;
    // A generic lambda, because each resource is a type of its own.
    auto add = [&](const auto& resource) {
        saveNames.insert(resource.getSaveName());
        shownNames.insert(resource.getDisplayName());
    };
    add(game::GoldResource::instance());
    add(game::CrystalResource::instance());
    add(game::DiamondResource::instance());
    add(game::RedBeanResource::instance());
    add(game::GoldenKeyResource::instance());
    add(game::MagicRuneResource::instance());
    add(game::TimeRuneResource::instance());
    add(game::FreeAdTicketResource::instance());
    add(game::MilestoneQuestPointResource::instance());
    add(game::NextLevelResource::instance());
    add(game::UndoResource::instance());
    add(game::NormalRelicChestKeyResource::instance());
    add(game::SpecialRelicChestKeyResource::instance());
    add(game::ChallengeGorgeTicketResource::instance());
    add(game::DarkMazeTicketResource::instance());
    add(game::BossHuntTicketResource::instance());
    add(game::RaidTicketResource::instance());
    // The sets drop duplicates, so two resources sharing a name would leave 16. A new resource
    // needs its own add line and a higher number in both checks.
    EXPECT_EQ(saveNames.size(), 17u);
    EXPECT_EQ(shownNames.size(), 17u);
    // The key is built from the ResourceHelper root and the save name, so the displayed word can
    // change without moving the save.
    EXPECT_EQ(game::DiamondResource::instance().mPrefKey()->toString(), "ResourceHelper_Diamond");
}

}  // namespace
