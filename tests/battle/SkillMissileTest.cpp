// Skills that release missiles, as a table per side: which skill object each caster's skill event
// releases, how many, how fast, and from where.
#include <gtest/gtest.h>

#include <ostream>

#include "src/battle/projectiles/SkillExplosion.h"
#include "tests/battle/SkillBattleFixture.h"

namespace game {
namespace {

// One row of the table: who fights, which side casts, and what must be in flight after the skill
// event.
struct MissileCase {
    const char* name;
    int enemyId;
    std::vector<int> party;
    bool heroCasts;
    int skillId;
    int count;
    // Negative: the template's own speed.
    float speed;
};

// A row prints as its name, not as its bytes.
void PrintTo(const MissileCase& c, std::ostream* os) { *os << c.name; }

class SkillMissiles : public battletest::SkillBattle, public ::testing::WithParamInterface<MissileCase> {};

TEST_P(SkillMissiles, TheSkillEventReleasesItsMissiles) {
    const MissileCase& c = GetParam();
    ASSERT_NE(start(c.enemyId, c.party), nullptr);
    // Hero and enemy are different types, so both branches are cast to the shared base for the
    // conditional to compile.
    Character* caster = c.heroCasts ? static_cast<Character*>(hero(0)) : static_cast<Character*>(enemy());
    caster->useSkill({});
    // Stops just after the event at 0.4 s and well before the impact at 0.6 s, so the missiles are
    // counted soon after release.
    stepSeconds(kToSkillEvent);
    std::vector<SkillExplosion*> mine;
    // Other objects of the same class may be live, so a missile counts when it has this caster,
    // this skill id and a direction that isn't zero.
    for (SkillExplosion* m : liveOf<SkillExplosion>())
        if (m->character() == caster && m->projectileId() == c.skillId && m->movementDirection().sqrMagnitude() > 0)
            mine.push_back(m);
    // Must stop the test on a mismatch, since front() below needs a missile to read.
    ASSERT_EQ(static_cast<int>(mine.size()), c.count);
    if (c.speed >= 0) {
        EXPECT_FLOAT_EQ(mine.front()->projectileSpeed(), c.speed);
    }
}

// The row's name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Casters, SkillMissiles,
    ::testing::Values(MissileCase{"HeroTwentyFiveArcsItsFirstObject", 1001, {25}, true, 0, 1, -1},
                      MissileCase{"FrekaFiresTheIndexTemplate", 1001, {4}, true, 0, 1, SkillExplosion::kStraightSpeed},
                      MissileCase{"RobinsMissileFliesAtTwenty", 1001, {11}, true, 0, 1, 20},
                      MissileCase{"ZappyFiresTheIndexTemplate", 1001, {14}, true, 0, 1, -1},
                      MissileCase{"JorvikFiresFromItsCentre", 1001, {7}, true, 1, 1, -1},
                      MissileCase{"ChocotaFiresAhead", 1001, {2}, true, 1, 1, -1},
                      MissileCase{"EliteOneOhTwoFiresAtItsTarget", 102, {8}, false, 0, 1, -1},
                      MissileCase{"EliteOneOhFourFiresAtAHero", 104, {8}, false, 0, 1, -1},
                      MissileCase{"EliteOneOhSixFiresFromBesideItself", 106, {8}, false, 0, 1, -1},
                      MissileCase{"EliteOneOhFiveFansFive", 105, {8}, false, 1, 5, -1}),
    [](const ::testing::TestParamInfo<MissileCase>& info) { return std::string(info.param.name); });

class DashFamily : public battletest::SkillBattle {};

TEST_F(DashFamily, HeroFortyFourBlastsItselfAndEveryEnemyAtItsEvent) {
    ASSERT_NE(start(1001, {44}), nullptr);
    stepSeconds(0.5);
    // Counted before the cast, so enemies the blast may remove still count towards the expected
    // number.
    const int enemies = static_cast<int>(battle->listEnemy().size());
    hero(0)->useSkill({});
    stepSeconds(kToSkillEvent);
    // The four parts join into the pool's name, here "ExplosionHero440".
    EXPECT_EQ(live("Explosion", "Hero", 44, 0), 1) << "on itself";
    EXPECT_EQ(live("Explosion", "Hero", 44, 1), enemies) << "one on every enemy";
}

TEST_F(DashFamily, HeroFortyOneReturnsOnlyWhenItsAnimationEnds) {
    ASSERT_NE(start(1001, {41}), nullptr);
    HeroBattleToon* dasher = hero(0);
    const float home = dasher->transform()->position().x;
    dasher->useSkill({});
    // Checked with no step after useSkill(), so the buff has to be set within the call itself.
    EXPECT_TRUE(battletest::buffed(dasher)) << "its buff comes with the dash";
    stepSeconds(kToImpact);
    EXPECT_NE(dasher->transform()->position().x, home);
    // Adds 0.82 - 0.62 + 0.05 = 0.25 s, which puts the check 0.87 s after the cast, past the
    // animation's end at 0.8 s.
    stepSeconds(kToEnd - kToImpact + 0.05);
    EXPECT_FLOAT_EQ(dasher->transform()->position().x, home);
}

}  // namespace
}  // namespace game
