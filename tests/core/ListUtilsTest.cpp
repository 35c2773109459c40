/*
 * Pins down the results, edge cases and random cost of the list helpers, with one small list per
 * case and the expected output written out. Cases that involve chance first seed the shared
 * generator, then check either a property that holds for any draw or the number of draws made.
 * That number matters because an extra or missing draw shifts the random results that follow it
 * under the same seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "src/core/utils/ListUtils.h"
#include "tests/core/DrawCount.h"

namespace game {
namespace {

using testing::drawsMadeBy;
using V = std::vector<int>;

// Both lists are taken by value, so sorting leaves the caller's order alone. Duplicates count: {1,
// 1, 2} and {1, 2, 2} differ.
bool sameElements(V a, V b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

TEST(ListUtils, UniqueAddsAndReplace) {
    V list{1};
    ListUtils::addUnique(list, 1);
    ListUtils::addUnique(list, 2);
    // Each value is checked against the list as it grows, so the second 3 is dropped along with
    // the 1 that was there before.
    ListUtils::addAllUnique(list, V{3, 3, 4, 1});
    EXPECT_EQ(list, (V{1, 2, 3, 4}));
    std::map<std::string, int> m{{"a", 1}};
    ListUtils::addOrReplace(m, std::string("a"), 5);
    ListUtils::addOrReplace(m, std::string("b"), 6);
    EXPECT_EQ(m, (std::map<std::string, int>{{"a", 5}, {"b", 6}}));
}

TEST(ListUtils, FiltersAndLookUps) {
    const V list{5, 2, 8, 3, 6};
    auto even = [](int v) { return v % 2 == 0; };
    EXPECT_EQ(ListUtils::filter(list, even), (V{2, 8, 6}));
    Array2D<int> grid(2, 3);
    int n = 0;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) grid.at(r, c) = n++;
    // The grid holds 0 to 5 row by row, and the filter must visit it in that order.
    EXPECT_EQ(ListUtils::filter(grid, [](int v) { return v != 2; }), (V{0, 1, 3, 4, 5}));
    // Both bounds are inclusive and an end of -1 means the last index. Indices 1 to 2 hold 2 and
    // 8, so the count is 2; a start beyond the end counts nothing. An end past the list throws,
    // where slice would clip it.
    EXPECT_EQ(ListUtils::countWithFilter(list, even, 0, -1), 3);
    EXPECT_EQ(ListUtils::countWithFilter(list, even, 1, 2), 2);
    EXPECT_EQ(ListUtils::countWithFilter(list, even, 2, 0), 0);
    EXPECT_THROW(ListUtils::countWithFilter(list, even, 3, 5), std::out_of_range);
    EXPECT_TRUE(ListUtils::containAny(list, even));
    EXPECT_FALSE(ListUtils::containAny(V{}, even));
    EXPECT_EQ(ListUtils::getLast(list), 6);
    // An empty list yields the element type's zero value: 0 for int, null for a pointer.
    EXPECT_EQ(ListUtils::getLast(V{}), 0);
    EXPECT_EQ(ListUtils::getLast(std::vector<const char*>{}), nullptr);
    int found = -1;
    EXPECT_TRUE(ListUtils::tryGet(list, even, found));
    EXPECT_EQ(found, 2);
    // A failed lookup overwrites the output with 0, so the 2 found earlier does not survive.
    EXPECT_FALSE(ListUtils::tryGet(
        list, [](int v) { return v > 100; }, found));
    EXPECT_EQ(found, 0);
    EXPECT_EQ(ListUtils::getFirstItemIndexFromFilter(list, [](int v) { return v > 5; }), 2);
    EXPECT_EQ(ListUtils::getFirstItemIndexFromFilter(list, [](int v) { return v > 50; }), -1);
}

TEST(ListUtils, SlicesClipTheirBounds) {
    const V list{0, 1, 2, 3, 4};
    struct Case {
        int start, end;
        V expected;
    };
    // The end is inclusive, with -1 for the last index. A start of -5 is raised to 0 and an end of
    // 99 is cut to 4, while a start past the list or past the end gives an empty slice.
    for (const Case& c : {Case{0, -1, {0, 1, 2, 3, 4}}, Case{1, 3, {1, 2, 3}}, Case{2, 1, {}}, Case{3, 99, {3, 4}},
                          Case{-5, 1, {0, 1}}, Case{7, 9, {}}, Case{4, 4, {4}}}) {
        EXPECT_EQ(ListUtils::slice(list, c.start, c.end), c.expected) << c.start << ".." << c.end;
    }
}

TEST(ListUtils, RangesCountOnlyWholeSteps) {
    struct Case {
        int start, stop, step;
        V expected;
    };
    // The stop is exclusive and a partial last step is dropped: 0 to 10 by 3 has three whole
    // steps, so it gives 0, 3, 6 and not 9. A step pointing away from the stop gives an empty
    // list.
    for (const Case& c :
         {Case{0, 10, 2, {0, 2, 4, 6, 8}}, Case{0, 10, 3, {0, 3, 6}}, Case{10, 0, -2, {10, 8, 6, 4, 2}},
          Case{5, 5, 1, {}}, Case{0, 10, -1, {}}, Case{INT_MIN, INT_MIN + 3, 1, {INT_MIN, INT_MIN + 1, INT_MIN + 2}}}) {
        EXPECT_EQ(ListUtils::range(c.start, c.stop, c.step), c.expected) << c.start << " " << c.stop << " " << c.step;
    }
    // With two arguments they are the stop and the step, and counting starts at 0.
    EXPECT_EQ(ListUtils::range(4, 1), (V{0, 1, 2, 3}));
    EXPECT_THROW(ListUtils::range(0, 10, 0), std::invalid_argument);
}

TEST(ListUtils, DrawCountsOfRandomPicks) {
    engine::Random::initState(21);
    V list{1, 2, 3, 4, 5, 6};
    const V* none = nullptr;
    struct Case {
        const char* name;
        std::function<void()> call;
        int draws;
    };
    // The cases run in order on one shared list. The limit case relies on 1 and 2 still being in
    // front, so it must stay ahead of the shuffle. Asking for two or three of six items still
    // costs six draws.
    const std::vector<Case> cases{
        {"sampleOne", [&] { ListUtils::sampleOne(list); }, 1},
        {"sampleOne empty", [&] { EXPECT_EQ(ListUtils::sampleOne(V{}), 0); }, 0},
        {"sampleOne null", [&] { EXPECT_EQ(ListUtils::sampleOne(none), 0); }, 0},
        {"sampleOne limit", [&] { EXPECT_LE(ListUtils::sampleOne(list, 2), 2); }, 1},
        {"shuffle", [&] { ListUtils::shuffle(list); }, 6},
        {"getRandomList", [&] { ListUtils::getRandomList(list, 2); }, 6},
        {"getRandomList null", [&] { EXPECT_TRUE(ListUtils::getRandomList(none, 2).empty()); }, 0},
        {"sample", [&] { ListUtils::sample(list, 3); }, 6},
        {"getRandomItemWithFilter", [&] { ListUtils::getRandomItemWithFilter(list, [](int v) { return v > 3; }); }, 1},
        {"getRandomItemWithFilter none",
         [&] { EXPECT_EQ(ListUtils::getRandomItemWithFilter(list, [](int) { return false; }), 0); }, 0},
        {"getRandomItemIndexFromFilter none",
         [&] { EXPECT_EQ(ListUtils::getRandomItemIndexFromFilter(list, [](int) { return false; }), -1); }, 0},
        {"shuffle 2D",
         [&] {
             // Six cells cost twelve draws, two for each cell.
             Array2D<int> g(2, 3);
             ListUtils::shuffle(g);
         },
         12},
    };
    for (const Case& c : cases) EXPECT_EQ(drawsMadeBy(c.call), c.draws) << c.name;
}

TEST(ListUtils, ShuffleIsOneDrawFromEachPositionToTheEnd) {
    engine::Random::initState(4);
    const engine::Random::State s = engine::Random::state();
    // Replays the shuffle by hand: position i swaps with a position from i to 3. The last step can
    // only pick 3 but still uses up a draw.
    V expected{10, 20, 30, 40};
    for (int i = 0; i < 4; ++i)
        std::swap(expected[static_cast<std::size_t>(i)],
                  expected[static_cast<std::size_t>(engine::Random::range(i, 4))]);
    // Rewinding the generator gives the real shuffle the same draws as the replay.
    engine::Random::setState(s);
    V list{10, 20, 30, 40};
    ListUtils::shuffle(list);
    EXPECT_EQ(list, expected);
}

TEST(ListUtils, PicksAndTakes) {
    engine::Random::initState(8);
    V list{1, 2, 3, 4};
    // A limit of 1 leaves only the first element to pick.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(ListUtils::sampleOne(list, 1), 1);
    EXPECT_THROW(ListUtils::sampleOne(list, 0), std::invalid_argument);
    EXPECT_THROW(ListUtils::sampleOne(list, -3), std::invalid_argument);
    const int taken = ListUtils::takeOne(list);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(std::count(list.begin(), list.end(), taken), 0);
    // Index 0 holds 1, unless the random take above removed it and left 2 in front.
    EXPECT_EQ(ListUtils::takeOne(list, 0), list.empty() ? 0 : (taken == 1 ? 2 : 1));
    V empty;
    EXPECT_THROW(ListUtils::takeOne(empty), std::out_of_range);
    V two{7, 8};
    EXPECT_THROW(ListUtils::takeOne(two, 2), std::out_of_range);
    EXPECT_EQ(two, (V{7, 8}));
    for (int i = 0; i < 50; ++i) {
        // The index refers to the unfiltered list, where the even values 6 and 8 sit at 1 and 3.
        const int idx = ListUtils::getRandomItemIndexFromFilter(V{5, 6, 7, 8}, [](int v) { return v % 2 == 0; });
        EXPECT_TRUE(idx == 1 || idx == 3);
        EXPECT_GT(ListUtils::getRandomItemWithFilter(V{5, 6, 7, 8}, [](int v) { return v > 6; }), 6);
    }
}

TEST(ListUtils, RandomListsAndSamplesKeepTheirElements) {
    engine::Random::initState(9);
    const V list{1, 2, 3, 4, 5};
    EXPECT_TRUE(sameElements(ListUtils::getRandomList(list, 99), list));
    EXPECT_TRUE(ListUtils::getRandomList(list, 0).empty());
    EXPECT_TRUE(ListUtils::getRandomList(list, -2).empty());
    EXPECT_EQ(ListUtils::getRandomList(list, 2).size(), 2u);
    // Unlike getRandomList, sample raises a count below one to one; only an empty list gives an
    // empty sample.
    EXPECT_EQ(ListUtils::sample(list, 0).size(), 1u);  // not none
    EXPECT_EQ(ListUtils::sample(list, -4).size(), 1u);
    EXPECT_EQ(ListUtils::sample(list, 3).size(), 3u);
    EXPECT_TRUE(sameElements(ListUtils::sample(list, 9), list));
    EXPECT_TRUE(ListUtils::sample(V{}, 3).empty());
    EXPECT_EQ(list, (V{1, 2, 3, 4, 5}));
}

TEST(ListUtils, ShuffleAvoidRepeatNeverStartsWithTheLastItem) {
    engine::Random::initState(13);
    const V list{1, 2, 3};
    int extraDraws = 0;
    for (int i = 0; i < 300; ++i) {
        V out;
        // A shuffle of three costs three draws, and a fourth is made only when the item to avoid
        // came out in front.
        const int draws = drawsMadeBy([&] { out = ListUtils::shuffleAvoidRepeat(list, 1); });
        EXPECT_NE(out.front(), 1);
        EXPECT_TRUE(sameElements(out, list));
        EXPECT_TRUE(draws == 3 || draws == 4);
        extraDraws += draws == 4;
    }
    // Over 300 rounds the correction must have happened at least once, or the check on the front
    // item would prove little.
    EXPECT_GT(extraDraws, 0);
    // A single item has nowhere else to go, so it is returned even though it is the one to avoid.
    EXPECT_EQ(ListUtils::shuffleAvoidRepeat(V{4}, 4), (V{4}));
    EXPECT_EQ(drawsMadeBy([&] { ListUtils::shuffleAvoidRepeat(list, static_cast<const int*>(nullptr)); }), 3);
    int a = 1, b = 2;
    const std::vector<int*> ptrs{&a, &b};
    EXPECT_EQ(drawsMadeBy([&] { ListUtils::shuffleAvoidRepeat(ptrs, static_cast<int*>(nullptr)); }), 2);
}

TEST(ListUtils, ProjectionsAndSums) {
    struct Item {
        int count;
        float weight;
    };
    // The weights are exact binary fractions, so the extracted floats can be compared for
    // equality.
    const std::vector<Item> items{{1, 0.5f}, {2, 0.25f}, {INT_MAX, 0.125f}};
    EXPECT_EQ(ListUtils::extractToList(items, [](const Item& i) { return i.weight; }),
              (std::vector<float>{0.5f, 0.25f, 0.125f}));
    const ExtractDelegate<int, Item> getCount = [](const Item& i) { return i.count; };
    EXPECT_EQ(ListUtils::extractToArray(items, getCount), (V{1, 2, INT_MAX}));
    // INT_MAX + 1 wraps to INT_MIN, so 1 + 2 + INT_MAX ends at INT_MIN + 2.
    EXPECT_EQ(ListUtils::getSumValue(items, getCount), INT_MIN + 2);  // wraps, defined
    EXPECT_FLOAT_EQ(ListUtils::getSumValue(items, [](const Item& i) { return i.weight; }), 0.875f);
    EXPECT_EQ(ListUtils::getSumValue(std::vector<Item>{}, getCount), 0);
}

}  // namespace
}  // namespace game
