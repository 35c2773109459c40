// The roster heroes' skills by family, each a table of skill values and party layouts against who was
// reached and what they got: ally choices and shields, cleanses, heals and buffs, the dash strikes and
// their way home, thorns, and the sure critical strike.
#include <algorithm>
#include <ostream>
#include <set>

#include <gtest/gtest.h>

#include "src/battle/heroes/Hero23.h"
#include "src/battle/heroes/Hero34.h"
#include "src/battle/heroes/Hero42.h"
#include "src/battle/heroes/Hero46.h"
#include "src/battle/heroes/Hero49.h"
#include "src/battle/heroes/HeroAmira.h"
#include "src/battle/heroes/HeroChocota.h"
#include "src/battle/heroes/HeroFaye.h"
#include "src/battle/heroes/HeroGrillbear.h"
#include "src/battle/heroes/HeroHelevan.h"
#include "src/battle/heroes/HeroShiori.h"
#include "src/battle/projectiles/SkillExplosion.h"
#include "src/core/events/EventRegister.h"
#include "tests/battle/SkillBattleFixture.h"

namespace game {
namespace {

using battletest::SkillBattle;
using battletest::buffed;
using battletest::shielded;

// Adds party-wide counting to the battle fixture, so a test can ask for how many heroes a
// predicate such as shielded or buffed holds.
class RosterSkills : public SkillBattle {
protected:
    // Units come in the order of the player's hero list, which lets the tests read index 0 as the
    // caster.
    std::vector<HeroBattleToon*> party() const {
        std::vector<HeroBattleToon*> units;
        for (const auto& h : player->listHero) units.push_back(h->heroBattleToon());
        return units;
    }
    int count(bool (*pred)(const Character*)) const {
        const auto units = party();
        return static_cast<int>(std::count_if(units.begin(), units.end(), [pred](HeroBattleToon* u) { return pred(u); }));
    }
};

// One row of the ally table: who casts, with which skill values, in which party, and how many
// heroes the predicate must hold for afterwards.
struct AllyCase {
    const char* name;
    int caster;
    // Pairs of a skill value's index and the number to put there, so {1, 5} puts 5 at index 1.
    std::vector<std::pair<std::size_t, float>> values;
    // The caster's id comes first, because the test casts with hero(0).
    std::vector<int> party;
    bool (*reached)(const Character*);
    int expectReached;
    // 1 the caster is among them, 0 it is not, -1 either.
    int casterReached;
};

// A row prints as its name, not as its bytes.
void PrintTo(const AllyCase& c, std::ostream* os) { *os << c.name; }

class AllyChoices : public RosterSkills, public ::testing::WithParamInterface<AllyCase> {};

// Casts once and counts the heroes for whom the row's predicate holds when the skill event has
// passed. The count alone cannot tell who was chosen, so the caster is checked separately where
// the row settles it.
TEST_P(AllyChoices, ReachTheRightHeroes) {
    const AllyCase& c = GetParam();
    for (const auto& [k, v] : c.values) heroSkillValue(c.caster, k, v);
    ASSERT_NE(start(1001, c.party), nullptr);
    HeroBattleToon* caster = hero(0);
    caster->useSkill({});
    stepSeconds(kToSkillEvent);
    EXPECT_EQ(count(c.reached), c.expectReached);
    // Rows with -1 skip this check, because there the choice may or may not include the caster.
    if (c.casterReached >= 0) {
        EXPECT_EQ(c.reached(caster), c.casterReached == 1);
    }
}

// In the Faye rows the 2 at index 2 counts the others she may reach besides herself: alone she
// shields 1, in a pair 2, and among four 3. In the Grillbear rows index 1 holds the number of
// picks, others before himself: 3 picks in a pair reach both, while 2 picks among three go to the
// two others and leave him out.
INSTANTIATE_TEST_SUITE_P(
    Families, AllyChoices,
    ::testing::Values(AllyCase{"FayeAloneShieldsHerself", 3, {{2, 2}, {1, 5}}, {3}, shielded, 1, 1},
                      AllyCase{"FayeInAPairShieldsBoth", 3, {{2, 2}, {1, 5}}, {3, 15}, shielded, 2, 1},
                      AllyCase{"FayeShieldsHerselfAndTwoOthers", 3, {{2, 2}, {1, 5}}, {3, 15, 16, 17}, shielded, 3, 1},
                      AllyCase{"GrillbearAloneBuffsHimself", 5, {{1, 3}, {2, 0.2f}, {3, 5}}, {5}, buffed, 1, 1},
                      AllyCase{"GrillbearInAPairTakesTheOtherThenHimself", 5, {{1, 3}, {2, 0.2f}, {3, 5}}, {5, 15}, buffed, 2, 1},
                      AllyCase{"GrillbearSkipsHimselfWhileOthersAreFree", 5, {{1, 2}, {2, 0.2f}, {3, 5}}, {5, 15, 16}, buffed, 2, 0},
                      AllyCase{"HelevanShieldsOneHero", 6, {{1, 3}}, {6, 15, 16}, shielded, 1, -1},
                      AllyCase{"HeroFortySixShieldsTheChosen", 46, {{0, 2}, {1, 5}}, {46, 15, 16}, shielded, 2, -1},
                      AllyCase{"HeroThirtyFourBuffsTheChosen", 34, {{3, 2}, {1, 0.2f}, {2, 5}}, {34, 15, 16}, buffed, 2, -1}),
    [](const ::testing::TestParamInfo<AllyCase>& info) { return std::string(info.param.name); });

// No time is stepped between the cast and the count, so buffs that waited for the skill event
// would be missed here.
TEST_F(RosterSkills, HeroThirtyFourGivesItsBuffsBeforeAnyEvent) {
    heroSkillValue(34, 3, 2);
    ASSERT_NE(start(1001, {34, 15}), nullptr);
    hero(0)->useSkill({});
    EXPECT_EQ(count(buffed), 2) << "at the start of the animation";
}

TEST_F(RosterSkills, AmiraTreatsTheFrontOfTheParty) {
    heroSkillValue(1, 1, 2);
    heroSkillValue(1, 2, 3);
    ASSERT_NE(start(1001, {1, 15, 16}), nullptr);
    const auto units = party();
    // A larger x is nearer the front: the caster at -1 leads, units[2] at -2 follows and units[1]
    // at -3 is last, so the two treated are not simply the first two in the list.
    const float xs[] = {-1, -3, -2};
    for (std::size_t i = 0; i < units.size(); ++i) units[i]->transform()->setPosition({xs[i], 0, 0});
    units[1]->applyEffectNoStack(EffectType::Stun, 1, 5, nullptr);
    hero(0)->useSkill({});
    stepSeconds(kToSkillEvent);
    EXPECT_TRUE(shielded(units[0])) << "front-most, herself";
    EXPECT_TRUE(shielded(units[2]));
    EXPECT_FALSE(shielded(units[1]));
    EXPECT_TRUE(units[1]->isEffectActivating(EffectType::Stun)) << "not reached, not cleared";
}

TEST_F(RosterSkills, HelevanHealsHimselfNotTheHeroHeShields) {
    heroSkillValue(6, 1, 3);
    ASSERT_NE(start(1001, {6, 15}), nullptr);
    // Both heroes are hurt first, so that a heal on either would show as a rise.
    for (const auto& h : player->listHero) h->updateHp(-50);
    const float self = player->listHero[0]->hp;
    const float other = player->listHero[1]->hp;
    hero(0)->useSkill({});
    stepSeconds(kToSkillEvent);
    EXPECT_GT(player->listHero[0]->hp, self);
    EXPECT_FLOAT_EQ(player->listHero[1]->hp, other);
}

// A cleansing hero, the index of the skill value that is set to 1 for it, and whether its attack
// buff must survive the cleanse.
struct CleanseCase {
    const char* name;
    int caster;
    std::size_t countIndex;
    bool atkBuffStays;
};

void PrintTo(const CleanseCase& c, std::ostream* os) { *os << c.name; }

class Cleanses : public RosterSkills, public ::testing::WithParamInterface<CleanseCase> {};

TEST_P(Cleanses, ClearBadEffectsAndMaybeTheGoodOnes) {
    const CleanseCase& c = GetParam();
    heroSkillValue(c.caster, c.countIndex, 1);
    // The caster is alone in the party, so the one hero it can treat is itself.
    ASSERT_NE(start(1001, {c.caster}), nullptr);
    HeroBattleToon* unit = hero(0);
    // One good and one bad effect, both given 10 s so that it is the skill, not their own end,
    // that removes them.
    unit->applyEffectNoStack(EffectType::AtkBuff, 0.2f, 10, nullptr);
    unit->applyEffectNoStack(EffectType::Poison, 1, 10, nullptr);
    unit->useSkill({});
    stepSeconds(kToSkillEvent);
    EXPECT_FALSE(unit->isEffectActivating(EffectType::Poison));
    EXPECT_EQ(buffed(unit), c.atkBuffStays);
}

INSTANTIATE_TEST_SUITE_P(Families, Cleanses,
                         ::testing::Values(CleanseCase{"HeroTwentyThreeClearsEverything", 23, 1, false},
                                           CleanseCase{"HeroFortySixClearsTheBadOnly", 46, 0, true}),
                         [](const ::testing::TestParamInfo<CleanseCase>& info) { return std::string(info.param.name); });

TEST_F(RosterSkills, TheDashStrikeGoesHomeOnTheRunClock) {
    ASSERT_NE(start(1001, {42}), nullptr);
    auto* dasher = hero<Hero42>(0);
    ASSERT_NE(dasher, nullptr);
    // Home is read before the cast, because the cast itself moves the hero.
    const engine::Vector3 home = dasher->transform()->position();
    const engine::Vector3 at = enemy()->centerPoint->position();
    dasher->useSkill({});
    EXPECT_NEAR(dasher->transform()->position().x, at.x - 0.5f, 1e-4f) << "placed by the enemy at once";
    stepSeconds(kToSkillEvent);
    // The pause below only proves something while a return is still pending.
    ASSERT_TRUE(dasher->isWaitingToReturn());
    run->pause();
    stepSeconds(1.0);
    EXPECT_NEAR(dasher->transform()->position().x, at.x - 0.5f, 1e-4f) << "the return waits out the pause";
    run->resume();
    // The run clock stood still during the paused second, so the return needs this run time to
    // come due.
    stepSeconds(0.4);
    EXPECT_FLOAT_EQ(dasher->transform()->position().x, home.x);
}

// Without a target the cast must neither move the hero nor leave a return pending, checked after
// the animation has run to its end.
TEST_F(RosterSkills, ADashWithNoEnemyLeftStaysHome) {
    ASSERT_NE(start(1001, {42}), nullptr);
    auto* dasher = hero<Hero42>(0);
    clearEnemies();
    ASSERT_FALSE(battle->doesEnemyExist());
    const engine::Vector3 home = dasher->transform()->position();
    dasher->useSkill({});
    stepSeconds(kToEnd);
    EXPECT_FLOAT_EQ(dasher->transform()->position().x, home.x);
    EXPECT_FALSE(dasher->isWaitingToReturn());
}

TEST_F(RosterSkills, ThornsReflectEnemyHitsWhileTheirWindowLasts) {
    heroSkillValue(49, 0, 0.5f);
    ASSERT_NE(start(1001, {49}), nullptr);
    auto* thorns = hero<Hero49>(0);
    Enemy* boss = enemy();
    // Sends one enemy hit through the hero's takeDamage and gives the hp the boss lost by it, so 0
    // means that nothing was reflected.
    auto hitBack = [&] {
        const float before = boss->hp;
        thorns->takeDamage(boss, boss->getDamageData(200, false, thorns), EffectType::None);
        return before - boss->hp;
    };
    EXPECT_FLOAT_EQ(hitBack(), 0) << "no window yet";
    thorns->useSkill({});
    stepSeconds(kToSkillEvent);
    ASSERT_TRUE(thorns->isThornActive());
    EXPECT_GT(hitBack(), 0);
    // The shield goes on while the thorns window is open, so this hit meets both at once.
    thorns->applyEffectNoStack(EffectType::Shield, 1, 5, nullptr);
    EXPECT_GT(hitBack(), 0) << "a shielded hit comes back too";
    // The window was already open at the check above, so its full duration plus 0.1 s from here
    // lies past its end.
    stepSeconds(thorns->heroAsset()->listSkill[0].duration + 0.1);
    EXPECT_FALSE(thorns->isThornActive());
    EXPECT_FLOAT_EQ(hitBack(), 0);
}

TEST_F(RosterSkills, ShioriStrikesTheLeftMostEnemyCriticallyAndStunsIt) {
    ASSERT_NE(start(1001, {12}), nullptr);
    Enemy* boss = enemy();
    const float hp = boss->hp;
    bool crit = false;
    // Notes whether a damage event was critical, which the boss's hp alone cannot show.
    struct Listener : IEventListener<OnEnemyTakeDamageEvent> {
        // A local struct cannot use the enclosing function's local variables, so it gets a pointer
        // to the test's flag.
        bool* crit;
        void OnEvent(OnEnemyTakeDamageEvent e) override {
            // The event may carry no damage data, so the pointer is tested before it is read.
            if (e.damageData && e.damageData->isCrit()) *crit = true;
        }
    } listener;
    listener.crit = &crit;
    EventRegister::StartEventListener<OnEnemyTakeDamageEvent>(&listener);
    hero(0)->useSkill({});
    stepSeconds(kToSkillEvent);
    // The listener lives on the stack and must be taken off before the test returns, or a later
    // event would reach a dead object.
    EventRegister::StopEventListener<OnEnemyTakeDamageEvent>(&listener);
    EXPECT_LT(boss->hp, hp);
    EXPECT_TRUE(crit);
    EXPECT_TRUE(boss->isEffectActivating(EffectType::Stun));
}

// The missile's target is measured from the caster's own center: 5 to the right at the same
// height.
TEST_F(RosterSkills, ChocotaFiresFiveUnitsStraightAhead) {
    ASSERT_NE(start(1001, {2}), nullptr);
    HeroBattleToon* unit = hero(0);
    unit->useSkill({});
    stepSeconds(kToSkillEvent);
    auto missiles = liveOf<SkillExplosion>();
    ASSERT_FALSE(missiles.empty());
    const engine::Vector3 c = unit->centerPoint->position();
    EXPECT_FLOAT_EQ(missiles.back()->targetPosition().x, c.x + 5);
    EXPECT_FLOAT_EQ(missiles.back()->targetPosition().y, c.y);
}

}  // namespace
}  // namespace game
