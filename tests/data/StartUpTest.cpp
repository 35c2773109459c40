// The application's start-up runs the progression modules in their places: a fresh store comes out with
// the default heroes and formations, no relic, the first stage to play and the login quest counted; the
// development switches unlock everything.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "src/startup/InitScript.h"
#include "src/data/dungeons/DungeonHelper.h"
#include "src/data/equipment/EquipmentHelper.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/quests/QuestHelper.h"
#include "src/data/relics/RelicHelper.h"
#include "src/data/stages/StageHelper.h"
#include "tests/data/DataFixture.h"

namespace {
using namespace game;

class StartUpTest : public datatest::DataTest {
protected:
    // The object is inactive while the component is added, so its start-up waits until the three
    // switches are set; on an active object it could begin before they are. The step afterwards
    // lets the start-up finish before the script is returned.
    InitScript* startUp(bool unlockAll) {
        engine::GameObject* go = engine::GameObject::create("Init");
        go->setActive(false);
        auto* script = go->addComponent<InitScript>();
        script->unlockAllHeroes = script->unlockAllRelics = script->unlockAllStages = unlockAll;
        go->setActive(true);
        step(3);
        return script;
    }
};

TEST_F(StartUpTest, AFreshStoreGetsTheDefaults) {
    InitScript* script = startUp(false);
    ASSERT_TRUE(script->isInitializationComplete());
    EXPECT_EQ(HeroHelper::getListHeroAssetOwned().size(), 20u);
    EXPECT_EQ(HeroHelper::heroFormation().listCurrentAsset().size(), 6u);
    EXPECT_EQ(HeroHelper::heroFormation().id(), 1);
    EXPECT_TRUE(RelicHelper::buildOutterBuff().empty());
    EXPECT_EQ(EquipmentHelper::getLevel(1, StatType::Hp), 1);
    EXPECT_EQ(StageHelper::getReachingState(0), TriState::State2);
    EXPECT_EQ(DungeonHelper::getMaxClearedStage(DungeonType::DarkMaze), 0);
    EXPECT_TRUE(QuestHelper::isReadyClaim(QuestHelper::getRewardSnapshot(TimedRewardId::QdLogin)));
    // gtest evaluates the streamed message only when the expectation fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(StartUpTest, TheDevelopmentSwitchesUnlockEverything) {
    // Set before start-up to show that unlocking all heroes keeps a level already reached: hero 3
    // still reads 9 below.
    HeroHelper::heroLevels().setLevel(3, 9);
    startUp(true);
    EXPECT_EQ(HeroHelper::getListHeroAssetOwned().size(), PersistenceAsset::instance().listHero.size());
    EXPECT_EQ(HeroHelper::heroLevels().getLevel(3, 0), 9);
    for (const RelicAsset& relic : PersistenceAsset::instance().listRelic) EXPECT_TRUE(RelicHelper::relicLevels().isOwned(relic.id));
    EXPECT_EQ(StageHelper::reachedIndex(), 19);
    // The unlocked index 19 is in effect but not saved: the stored index still reads 0, so the
    // switch leaves saved progress alone.
    EXPECT_EQ(engine::PlayerPrefs::getInt("StageHelper_ReachedIndex", 0), 0);
    EXPECT_EQ(DungeonHelper::getMaxClearedStage(DungeonType::ChallengeGorge), 10);
    EXPECT_EQ(DungeonHelper::getMaxClearedStage(DungeonType::BossHunt), 1);
}

}  // namespace
