/*
 * Pins down how a damage record turns a base amount and its buffs into a whole number. Records are
 * built with make and then a chain of setters, and damage() is read at the end. The tests cover
 * the formula, which buffs add up and which replace, the independence of two records, and results
 * too large for 64 bits.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "src/battle/units/DamageInfo.h"

namespace {

using game::DamageInfo;
using game::Elemental;

// The result is base × (1 + skill) × (1 + crit, on a critical hit only) × (1 + monster) × (1 +
// elemental), cut to an integer. The first row gives 100 × 1 × 1.5 × 1.2 × 0.75 = 135, and without
// the critical hit the same buffs give 90.
TEST(DamageInfoTest, DamageFormulaTable) {
    struct Case {
        double base, skill, crit;
        bool isCrit;
        double monster, elemental;
        std::int64_t damage;
    };
    const Case cases[] = {
        {100, 0, 0.5, true, 0.2, -0.25, 135},   // the worked example
        {100, 0, 0.5, false, 0.2, -0.25, 90},   // the crit factor only counts on a critical hit
        {100, 0, 0, true, 0, 0, 100},           // critical with no crit buff: factor exactly 1
        {100, 0.2, 0, false, 0, 0, 120},
        {10, 0, 0, false, 0, -0.27, 7},         // 7.3 truncates down
        {-2.7, 0, 0, false, 0, 0, -2},          // toward zero
        {0, 1, 1, true, 1, 1, 0},               // no minimum
        {1e6, 1, 1, true, 1, 1, 16000000},
    };
    for (const Case& c : cases) {
        DamageInfo d = DamageInfo::make(c.base, Elemental::Fire)
                           .setIsCritical(c.isCrit)
                           .updateDamageBuffCrit(c.crit)
                           .updateDamageBuffSkill(c.skill)
                           .updateDamageBuffMonster(c.monster)
                           .updateDamageBuffElemental(c.elemental);
        EXPECT_EQ(d.damage(), c.damage) << c.base << " " << c.skill << " " << c.crit << " " << c.monster;
    }
}

// Two monster buffs of 0.1 and 0.2 sum up, whereas the second elemental value overwrites the
// first: adding them would give 0 instead of -0.5.
TEST(DamageInfoTest, MonsterAddsElementalReplaces) {
    DamageInfo d = DamageInfo::make(100, Elemental::None)
                       .updateDamageBuffMonster(0.1)
                       .updateDamageBuffMonster(0.2)
                       .updateDamageBuffElemental(0.5)
                       .updateDamageBuffElemental(-0.5);
    EXPECT_DOUBLE_EQ(d.damageBuffMonster(), 0.1 + 0.2);
    EXPECT_DOUBLE_EQ(d.damageBuffElemental(), -0.5);
}

TEST(DamageInfoTest, EachRecordStartsClean) {
    DamageInfo first = DamageInfo::make(100, Elemental::Fire)
                           .setIsCritical(true)
                           .setIsPassiveDamage(true)
                           .updateDamageBuffCrit(1)
                           .updateDamageBuffSkill(1)
                           .updateDamageBuffMonster(1)
                           .updateDamageBuffElemental(1);
    DamageInfo second = DamageInfo::make(50, Elemental::Water);
    // A later record leaks no factor of the earlier one (the elemental factor included), and the earlier one
    // is untouched by the later make.
    EXPECT_EQ(second.damage(), 50);
    EXPECT_DOUBLE_EQ(second.damageBuffElemental(), 0);
    EXPECT_FALSE(second.isCrit());
    EXPECT_FALSE(second.isPassiveDamage());
    EXPECT_EQ(second.elemental(), Elemental::Water);
    // Four buffs of 1 double the base four times: 100 × 16 = 1600.
    EXPECT_EQ(first.damage(), 1600);
    EXPECT_TRUE(first.isCrit());
}

TEST(DamageInfoTest, OutOfRangeSaturates) {
    // Converting a double outside the 64-bit range to an integer is undefined behaviour in C++, so
    // the value has to be clamped to the nearest limit before the cast.
    EXPECT_EQ(DamageInfo::make(1e300, Elemental::None).damage(), INT64_MAX);
    EXPECT_EQ(DamageInfo::make(-1e300, Elemental::None).damage(), INT64_MIN);
}

}  // namespace
