// Bosses and elites running their patterns on a stepped run clock: the leap and its way home, the double
// blasts, the fan of missiles, the dash behind a strike object, the blast that reaches every hero, and a
// pause that holds every skill where it is.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/resources/Template.h"
#include "src/battle/enemies/Boss1001.h"
#include "src/battle/enemies/Boss1007.h"
#include "src/battle/enemies/Enemy101.h"
#include "src/battle/enemies/Enemy105.h"
#include "src/battle/enemies/SkillE101.h"
#include "src/battle/enemies/SkillE1006.h"
#include "tests/battle/SkillBattleFixture.h"

namespace game {
namespace {

using battletest::SkillBattle;

class BossPatterns : public SkillBattle {
protected:
    // Gives an enemy n copies of its first skill, with blast templates for each.
    void giveSkills(int id, std::size_t n) {
        // Needs a started battle and a first skill to copy. Animations, asset skills and templates
        // must grow together, as a skill takes its part from each; a list that already holds n
        // entries is left alone.
        auto& animations = enemy()->spineAnimation->listAnimSkill;
        while (animations.size() < n) animations.push_back(animations.front());
        for (EnemyAsset& e : PersistenceAsset::instance().listEnemy) {
            if (e.id != id) continue;
            while (e.listSkill.size() < n) e.listSkill.push_back(e.listSkill.front());
        }
        const auto* blast = engine::Templates::find("Explosion/Enemy/" + std::to_string(id) + "/1");
        // Stops here rather than copy the build function of a template that was never registered.
        if (!blast) throw std::logic_error("no blast template");
        // Blast names count skills from 1 and the first exists, so n = 3 for id 1001 adds
        // Explosion/Enemy/1001/2 and Explosion/Enemy/1001/3, both built like the first.
        for (std::size_t k = 2; k <= n; ++k)
            engine::Templates::add("Explosion/Enemy/" + std::to_string(id) + "/" + std::to_string(k), blast->build);
    }
    // Heroes that outlast a whole pattern.
    void sturdy() {
        // Both values are raised, so that health does not exceed its maximum.
        for (const auto& h : player->listHero) {
            h->maxHp = 1e9f;
            h->hp = 1e9f;
        }
    }
    static int blasts(int id, int skillId) { return live("Explosion", "Enemy", id, skillId); }
};

TEST_F(BossPatterns, TheFirstBossLeapsThenBlastsTwiceAndAlwaysStandsAtHomeAgain) {
    ASSERT_NE(start(1001, {8, 15}), nullptr);
    giveSkills(1001, 3);
    sturdy();
    auto* boss = enemy<Boss1001>();
    ASSERT_NE(boss, nullptr);
    const engine::Vector3 home = boss->transform()->position();

    // Skill 0: the leap onto a hero, one blast at the impact, home at the end.
    boss->useSkill({});
    stepSeconds(kToSkillEvent);
    // The skill at index 0 has blast id 1, and the leap leaves no blast at its skill event.
    EXPECT_EQ(blasts(1001, 1), 0);
    // Each wait is the difference of two marks, so the times keep counting from useSkill.
    stepSeconds(kToImpact - kToSkillEvent);
    EXPECT_LT(boss->transform()->position().x, home.x - 1) << "it stands among the heroes";
    EXPECT_EQ(blasts(1001, 1), 1);
    stepSeconds(kToEnd - kToImpact);
    EXPECT_FLOAT_EQ(boss->transform()->position().x, home.x);

    // The same useSkill call moves on to the next skill each time. Counting by skill id keeps the
    // blasts of one pass out of the other.
    for (int skillId : {2, 3}) {
        SCOPED_TRACE(skillId);
        boss->useSkill({});
        stepSeconds(kToSkillEvent);
        EXPECT_EQ(blasts(1001, skillId), 1) << "at the skill event";
        stepSeconds(kToImpact - kToSkillEvent);
        EXPECT_EQ(blasts(1001, skillId), 2) << "and again at the impact, where it aimed before";
        stepSeconds(kToEnd - kToImpact);
        EXPECT_FLOAT_EQ(boss->transform()->position().x, home.x);
    }
    stepSeconds(2);
    // Three skills have been used, so the fourth call wraps round to index 0.
    boss->useSkill({});
    stepSeconds(kToImpact);
    EXPECT_LT(boss->transform()->position().x, home.x - 1) << "the cycle starts over with the leap";
}

TEST_F(BossPatterns, APausedRunHoldsABossSkillBeforeItsEvents) {
    ASSERT_NE(start(1001, {8}), nullptr);
    auto* boss = enemy<Boss1001>();
    boss->useSkill({});
    // Stops short of the skill event, so that neither event has fired when the pause begins.
    stepSeconds(0.2);
    run->pause();
    stepSeconds(2);
    EXPECT_EQ(blasts(1001, 1), 0);
    run->resume();
    // 0.2 s of the skill ran before the pause and the two paused seconds do not count. What
    // remains is kToImpact - 0.2, with 0.05 s to spare for frame rounding.
    stepSeconds(kToImpact - 0.2 + 0.05);
    EXPECT_EQ(blasts(1001, 1), 1);
}

TEST_F(BossPatterns, TheLastBossBlastsTheFrontHeroThenDashesAndLeavesAShrinkingMark) {
    ASSERT_NE(start(1007, {8, 15}), nullptr);
    giveSkills(1007, 2);
    sturdy();
    auto* boss = enemy<Boss1007>();
    ASSERT_NE(boss, nullptr);
    const engine::Vector3 home = boss->transform()->position();
    boss->useSkill({});
    stepSeconds(kToSkillEvent);
    EXPECT_EQ(blasts(1007, 1), 1);
    EXPECT_FLOAT_EQ(boss->transform()->position().x, home.x) << "no dash in its first skill";
    stepSeconds(kToEnd - kToSkillEvent + 0.1);

    boss->useSkill({});
    // The mark is counted under skill id 0, apart from the blasts, and is there before a single
    // step.
    EXPECT_EQ(blasts(1007, 0), 1) << "the mark where it starts";
    stepSeconds(kToImpact);
    EXPECT_LT(boss->transform()->position().x, home.x - 1);
    EXPECT_EQ(blasts(1007, 2), 1);
    stepSeconds(kToEnd - kToImpact);
    // The dash, like the leap, has to bring the boss back to its starting x.
    EXPECT_FLOAT_EQ(boss->transform()->position().x, home.x);
}

TEST_F(BossPatterns, AFanOfFiveMissilesSurroundsOneHero) {
    ASSERT_NE(start(105, {8}), nullptr);
    auto* elite = enemy<Enemy105>();
    ASSERT_NE(elite, nullptr);
    elite->useSkill({});
    stepSeconds(kToSkillEvent);
    std::vector<float> ys;
    // Keeps the first skill's missiles of this elite, so that no other unit's objects enter the
    // count.
    for (SkillExplosion* m : liveOf<SkillExplosion>())
        if (m->projectileId() == 1 && m->character() == elite) ys.push_back(m->targetPosition().y);
    ASSERT_EQ(ys.size(), 5u);
    // Sorting makes the check independent of the order in which the missiles were found.
    std::sort(ys.begin(), ys.end());
    const float y = hero(0)->centerPoint->position().y;
    // The aims lie 0.6 apart around the hero's centre: with the centre at y = 1 they are -0.2,
    // 0.4, 1, 1.6 and 2.2.
    const float offsets[] = {-1.2f, -0.6f, 0, 0.6f, 1.2f};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(ys[i] - y, offsets[i], 1e-4f);
}

TEST_F(BossPatterns, AnEliteDashesBehindItsStrikeAndStopsOnceItHits) {
    ASSERT_NE(start(101, {8}), nullptr);
    auto* elite = enemy<Enemy101>();
    ASSERT_NE(elite, nullptr);
    const float x = elite->transform()->position().x;
    elite->useSkill({});
    // The extra 0.1 s lets the strike find the hero and the dash react to it.
    stepSeconds(kToSkillEvent + 0.1);
    std::vector<SkillE101*> strikes;
    for (SkillE101* s : allOf<SkillE101>())
        if (s->character() == elite) strikes.push_back(s);
    ASSERT_EQ(strikes.size(), 1u);
    SkillE101* strike = strikes.front();
    EXPECT_TRUE(strike->isDmg) << "released on the hero, it hits in its first window";
    EXPECT_LT(std::fabs(elite->transform()->position().x - x), 0.1f) << "so the dash stopped a frame after";
    // setData has to clear isDmg, or a reused strike would start out as one that has already hit.
    strike->setData(elite, hero(0)->centerPoint->position());
    EXPECT_FALSE(strike->isDmg) << "a reused object starts fresh";
}

TEST_F(BossPatterns, TheBlastThatReachesEveryHeroStrikesEachOnceAtRelease) {
    ASSERT_NE(start(1006, {8, 15, 16}), nullptr);
    std::vector<float> hp;
    for (const auto& h : player->listHero) hp.push_back(h->hp);
    // The blast is placed far from the heroes and nothing is stepped afterwards, so the damage
    // must come from the pull itself and not from distance or a later frame.
    ProjectilePooler::instance()->pullExplosion(enemy(), 1, {100, 100, 0});
    for (std::size_t i = 0; i < hp.size(); ++i) EXPECT_LT(player->listHero[i]->hp, hp[i]) << i;
}

TEST_F(BossPatterns, NoSkillHandlerCreatesAnythingWithoutHeroes) {
    ASSERT_NE(start(1001, {8}), nullptr);
    auto* boss = enemy<Boss1001>();
    HeroBattleToon* only = hero(0);
    // One blow far above the hero's health empties the battle of heroes, which the assertion
    // confirms before the handlers run.
    only->takeDamage(boss, boss->getDamageData(1e9f, false, only), EffectType::None);
    ASSERT_FALSE(battle->doesHeroExist());
    const engine::Vector3 home = boss->transform()->position();
    // The handlers are called directly, in the order a skill fires them, so they meet the empty
    // battle themselves. Neither may pull a projectile or move the boss.
    boss->onTriggerSpineEventSkill();
    boss->onSkillImpactEvent();
    EXPECT_EQ(ProjectilePooler::instance()->liveCount(), 0);
    EXPECT_FLOAT_EQ(boss->transform()->position().x, home.x);
}

}  // namespace
}  // namespace game
