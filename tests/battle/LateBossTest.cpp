// The bosses of the late stages, fought as their stage's last round brings them: each casts the skills its
// design data gives it, in turn, once per cooldown, through its own class, and its skill objects come out.
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "src/battle/enemies/Boss1004.h"
#include "src/battle/enemies/Boss1007.h"
#include "src/battle/projectiles/CharacterProjectileModel.h"
#include "src/board/map/StageMap.h"
#include "tests/battle/SkillBattleFixture.h"

namespace game {
namespace {

struct LateStage {
    int stage;
    std::function<bool(Enemy*)> isItsClass;
};

// Listings and failures name the stage, not the record's raw bytes.
void PrintTo(const LateStage& row, std::ostream* os) { *os << "stage " << row.stage; }

class LateBoss : public battletest::SkillBattle, public ::testing::WithParamInterface<LateStage> {};

TEST_P(LateBoss, CastsItsDesignSkillsInTurnOnItsCooldown) {
    stageId = GetParam().stage;
    startAndSettle(true, {8, 15, 6});
    while (!map()->isLastRound()) map()->onReachedRound();
    const int bossId = run->roundAsset()->boss;
    const EnemyAsset* asset = PersistenceAsset::instance().getEnemy(bossId);
    ASSERT_NE(asset, nullptr);
    ASSERT_FALSE(asset->listSkill.empty());
    GcBattle::fight(bossId, {}, false, GcBattle::BATTLE_DURATION, BattleType::None);
    for (int i = 0; i < 240 && !(GcBattle::instance() && GcBattle::instance()->isPlay()); ++i) step();
    battle = GcBattle::instance();
    ASSERT_NE(battle, nullptr);
    IngameResourceHolder::instance()->bulletJumpingCurve = engine::AnimationCurve({{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, 0}});
    Enemy* boss = battle->mainEnemy();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->enemyAsset()->id, bossId);
    EXPECT_TRUE(GetParam().isItsClass(boss));
    EXPECT_EQ(boss->level(), map()->reachedRound() + run->mapId());
    // A party of first-level heroes falls fast to a late boss; here both sides last the whole pattern.
    for (const auto& h : player->listHero) h->maxHp = h->hp = 1e9f;
    boss->maxHp = boss->hp = 1e12f;

    // A cast ends when the skill timer starts again; each cast's objects are those its skill made meanwhile.
    std::vector<double> at;
    std::vector<std::vector<int>> skillIds;
    std::vector<const CharacterProjectileModel*> seen;
    std::vector<int> made;
    float lastShare = boss->skillTimePercent();
    const double seconds = 4 * asset->skillCD + 2;
    for (int frame = 0; frame < static_cast<int>(seconds / backend().frameTime()); ++frame) {
        step();
        for (CharacterProjectileModel* e : liveOf<CharacterProjectileModel>())
            if (e->character() == boss && std::find(seen.begin(), seen.end(), e) == seen.end()) {
                seen.push_back(e);
                made.push_back(e->projectileId());
            }
        if (boss->skillTimePercent() + 0.1f < lastShare) {
            at.push_back(run->time());
            skillIds.push_back(made);
            made.clear();
            seen.clear();
        }
        lastShare = boss->skillTimePercent();
    }
    ASSERT_GE(at.size(), 3u);
    for (std::size_t i = 1; i < at.size(); ++i) EXPECT_GE(at[i] - at[i - 1], asset->skillCD - 0.05) << "cast " << i;
    // Skill k's objects carry id k + 1 (0 for a missile or a mark): each cast makes the objects of the design
    // skill whose turn it is.
    const int n = static_cast<int>(asset->listSkill.size());
    for (std::size_t i = 0; i < skillIds.size(); ++i) {
        ASSERT_FALSE(skillIds[i].empty()) << "cast " << i << " made nothing";
        const int k = static_cast<int>(i) % n;
        for (int id : skillIds[i]) EXPECT_TRUE(id == 0 || id == k + 1) << "cast " << i << " made skill object " << id;
    }
    EXPECT_TRUE(boss->isAlive);
}

// Bosses without a class of their own keep the unit's default skill.
bool plainEnemy(Enemy* e) { return !dynamic_cast<Boss1004*>(e) && !dynamic_cast<Boss1007*>(e); }

INSTANTIATE_TEST_SUITE_P(StagesTenToTwenty, LateBoss,
                         ::testing::Values(LateStage{10, [](Enemy* e) { return dynamic_cast<Boss1004*>(e) != nullptr; }},
                                           LateStage{16, plainEnemy},
                                           LateStage{20, [](Enemy* e) { return dynamic_cast<Boss1007*>(e) != nullptr; }}),
                         [](const ::testing::TestParamInfo<LateStage>& info) { return "Stage" + std::to_string(info.param.stage); });

}  // namespace
}  // namespace game
