/*
 * Pins down the weighted table entry by entry: which item a draw picks, how many random numbers it
 * uses, and how adding, removing, indexing and enumerating behave. A pick takes one float between
 * zero and the summed weights and returns the first entry whose running sum reaches it, so entry
 * order matters at the boundaries. The tests steer the shared random generator by saving and
 * restoring its state, which makes single draws repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"
#include "src/core/utils/WeightedRandomizer.h"
#include "tests/core/DrawCount.h"

namespace game {
namespace {

// None is zero, so it equals the value-initialised Grade that an empty table hands out.
enum class Grade : int { None = 0, Common = 1, Rare = 2, Epic = 3, Legendary = 4 };

using testing::drawsMadeBy;

// Finds a state whose next float draw over [0, total] is the one asked for (searching a few seeds), so a
// test can pin the value a draw lands on.
engine::Random::State stateGiving(float total, bool (*accept)(float r, float total)) {
    for (std::uint32_t seed = 1; seed < 200000; ++seed) {
        engine::Random::initState(seed);
        // Saved before the draw, so restoring this state later makes the table's own draw produce
        // the accepted value.
        const engine::Random::State s = engine::Random::state();
        if (accept(engine::Random::range(0.0f, total), total)) return s;
    }
    ADD_FAILURE() << "no seed found";
    return engine::Random::state();
}

TEST(WeightedRandomizer, EmptyAndSingleTablesDrawNothing) {
    WeightedRandomizer<Grade> empty;
    EXPECT_EQ(drawsMadeBy([&] { EXPECT_EQ(empty.getRandomObject(), Grade::None); }), 0);
    EXPECT_EQ(drawsMadeBy([&] { EXPECT_EQ(empty.TakeRandomObject(), Grade::None); }), 0);
    EXPECT_EQ(empty.Count(), 0);
    // With a single entry its weight is irrelevant: zero and negative weights still return it, and
    // no random number is used.
    for (float w : {0.0f, -3.0f, 1.0f}) {
        WeightedRandomizer<Grade> single;
        single.Add(Grade::Epic, w);
        EXPECT_EQ(drawsMadeBy([&] { EXPECT_EQ(single.getRandomObject(), Grade::Epic); }), 0) << w;
    }
    WeightedRandomizer<const int*> pointers;
    EXPECT_EQ(pointers.getRandomObject(), nullptr);
}

TEST(WeightedRandomizer, ADrawIsOneFloatDrawOverTheSummedWeights) {
    WeightedRandomizer<Grade> table;
    table.Add(Grade::Common, 0.7f);
    table.Add(Grade::Rare, 0.2f);
    table.Add(Grade::Epic, 0.05f);
    engine::Random::initState(99);
    const engine::Random::State before = engine::Random::state();
    const Grade got = table.getRandomObject();
    // Exactly one step of the generator; a second draw inside the pick would shift later results
    // for the same seed.
    EXPECT_EQ(engine::Random::state(), testing::advancedBy(before, 1));
    // The same draw by hand gives the same pick.
    engine::Random::setState(before);
    // The weights are summed in table order, since float addition in another order could round to
    // a different total and so to a different draw.
    const float r = engine::Random::range(0.0f, 0.7f + 0.2f + 0.05f);
    const Grade expected = r <= 0.7f ? Grade::Common : (r <= 0.7f + 0.2f ? Grade::Rare : Grade::Epic);
    EXPECT_EQ(got, expected);
}

TEST(WeightedRandomizer, BoundariesGoToTheEntryWhoseRunningSumReachesTheDraw) {
    WeightedRandomizer<Grade> table;
    table.Add(Grade::Common, 0.7f);
    table.Add(Grade::Rare, 0.2f);
    table.Add(Grade::Epic, 0.05f);
    const float total = 0.7f + 0.2f + 0.05f;
    struct Case {
        bool (*accept)(float, float);
        Grade expected;
    };
    // The running sums are 0.7, 0.9 and 0.95. A draw of exactly 0.7 still belongs to Common,
    // anything just above it to Rare, and the top 0.01 to Epic.
    const Case cases[] = {
        {[](float r, float) { return r <= 0.7f && r > 0.69f; }, Grade::Common},
        {[](float r, float) { return r > 0.7f && r < 0.71f; }, Grade::Rare},
        {[](float r, float t) { return r > t - 0.01f; }, Grade::Epic},
    };
    for (const Case& c : cases) {
        engine::Random::setState(stateGiving(total, c.accept));
        EXPECT_EQ(table.getRandomObject(), c.expected);
    }
}

// A zero weight leaves the running sum where the entry before it had already reached it, so that
// earlier entry takes the draw.
TEST(WeightedRandomizer, ZeroWeightsAfterTheFirstAreNeverDrawn) {
    WeightedRandomizer<Grade> table;
    table.Add(Grade::Common, 1.0f);
    table.Add(Grade::Rare, 0.0f);
    table.Add(Grade::Epic, 1.0f);
    table.Add(Grade::Legendary, 0.0f);
    engine::Random::initState(5);
    for (int i = 0; i < 2000; ++i) {
        const Grade g = table.getRandomObject();
        EXPECT_TRUE(g == Grade::Common || g == Grade::Epic);
    }
    WeightedRandomizer<Grade> allZero;
    allZero.Add(Grade::Rare, 0.0f);
    allZero.Add(Grade::Epic, 0.0f);
    // The total is 0, so the draw is 0 and the first entry's sum of 0 already reaches it. Unlike a
    // single-entry table, this one still spends a draw.
    EXPECT_EQ(drawsMadeBy([&] { EXPECT_EQ(allZero.getRandomObject(), Grade::Rare); }), 1);
}

TEST(WeightedRandomizer, ListOfValuesWeighsEachOneOverN) {
    WeightedRandomizer<int> four(std::vector<int>{1, 2, 3, 4});
    for (const auto& e : four) EXPECT_EQ(e.GetWeight(), 0.25f);
    WeightedRandomizer<int> three(std::vector<int>{1, 2, 3});
    EXPECT_EQ(three.Get(1).GetWeight(), 1.0f / 3.0f);
    EXPECT_EQ(WeightedRandomizer<int>(std::vector<int>{}).Count(), 0);
}

TEST(WeightedRandomizer, RemoveTakesTheLastMatchAndTakeRemovesByValue) {
    WeightedRandomizer<char> table;
    table.Add('A', 1);
    table.Add('B', 1);
    table.Add('A', 5);
    EXPECT_FALSE(table.Remove('C'));
    EXPECT_EQ(table.Count(), 3);
    // Both remaining entries weigh 1, which shows that the A of weight 5 at the end was the one
    // removed.
    EXPECT_TRUE(table.Remove('A'));
    ASSERT_EQ(table.Count(), 2);
    EXPECT_EQ(table.Get(1).GetObject(), 'B');
    EXPECT_EQ(table.Get(0).GetWeight(), 1);

    WeightedRandomizer<char> dup;
    dup.Add('A', 1);
    dup.Add('B', 1);
    dup.Add('A', 5);
    // The weights add up to 7, and a draw of at most 1 lands on the first A.
    engine::Random::setState(stateGiving(7, [](float r, float) { return r <= 1.0f; }));
    EXPECT_EQ(dup.TakeRandomObject(), 'A');
    ASSERT_EQ(dup.Count(), 2);
    EXPECT_EQ(dup.Get(0).GetWeight(), 1);  // the drawn first entry stays; the last A went
    EXPECT_EQ(dup.Get(1).GetObject(), 'B');
}

TEST(WeightedRandomizer, IndexingClampsInGetAndNowhereElse) {
    WeightedRandomizer<int> table;
    // An empty table has no entry to clamp to, so even Get throws here.
    EXPECT_THROW(table.Get(0), std::out_of_range);
    table.Add(10, 1);
    table.Add(20, 1);
    table.Add(30, 1);
    EXPECT_EQ(table.Get(-3).GetObject(), 10);
    // Index 8 clamps to the last entry, 2, just as -3 clamps to 0.
    EXPECT_EQ(table.Get(table.Count() + 5).GetObject(), 30);
    EXPECT_EQ(table[1], 20);
    EXPECT_THROW(table[3], std::out_of_range);
    EXPECT_THROW(table.RemoveAt(-1), std::out_of_range);
    EXPECT_EQ(table.Count(), 3);
    table.RemoveAt(0);
    EXPECT_EQ(table.Item(0), 20);
    table.clear();
    EXPECT_EQ(table.Count(), 0);
}

TEST(WeightedRandomizer, AddCopiesEntriesAndAddOnceSkipsAnEqualEntry) {
    const WeightedObject<int> entry(7, 0.5f);
    WeightedRandomizer<int> table;
    table.Add(entry);
    const WeightedObject<int>& held = table.Get(0);
    EXPECT_NE(&held, &entry);
    EXPECT_EQ(held.GetObject(), 7);
    EXPECT_EQ(held.GetWeight(), 0.5f);
    // Equality covers value and weight together: 7 at 0.5 is skipped, while 7 at 0.25 is added as
    // a second entry.
    table.AddOnce(7, 0.5f);
    EXPECT_EQ(table.Count(), 1);
    table.AddOnce(7, 0.25f);
    EXPECT_EQ(table.Count(), 2);
    std::vector<WeightedObject<int>> source{entry};
    WeightedRandomizer<int> fromList(source);
    // Growing the source list afterwards must not reach the table, which holds its own copies.
    source.emplace_back(8, 1.0f);
    EXPECT_EQ(fromList.Count(), 1);
}

TEST(WeightedRandomizer, ChangingTheTableDuringAnEnumerationFailsItsNextStep) {
    WeightedRandomizer<int> table;
    table.Add(1, 1);
    table.Add(2, 1);
    // The Add itself succeeds and the enumeration fails on its next step, which is why the table
    // holds three entries at the end.
    EXPECT_THROW(
        {
            for (const auto& e : table)
                if (e.GetObject() == 1) table.Add(3, 1);
        },
        std::logic_error);
    // A working copy built by enumerating is the supported way to narrow a shared table.
    WeightedRandomizer<int> copy;
    // Only the copy changes while the shared table is enumerated, so this loop does not trip the
    // check.
    for (const auto& e : table) copy.Add(e);
    EXPECT_TRUE(copy.Remove(2));
    EXPECT_EQ(table.Count(), 3);
}

}  // namespace
}  // namespace game
