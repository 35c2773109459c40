// Units of one side that come to rest on one spot step apart across the battle line, no further than their
// band, without touching how far they stand from the other side; units with room never move.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "src/battle/core/BattleSpacing.h"

namespace game {
namespace {

// Figures as broad as the party line's spacing, which may step as far as their breadth.
constexpr float kBreadth = 0.5f;

class BattleSpacingTest : public engine::testing::EngineFixture {
protected:
    std::vector<engine::Transform*> units(const std::vector<engine::Vector2>& at) {
        std::vector<engine::Transform*> out;
        for (std::size_t i = 0; i < at.size(); ++i) {
            engine::GameObject* go = engine::GameObject::create("Unit" + std::to_string(i));
            go->transform()->setPosition({at[i].x, at[i].y, 0});
            out.push_back(go->transform());
        }
        return out;
    }
    static std::vector<BattleSpacing::Member> members(const std::vector<engine::Transform*>& side, float reach = kBreadth,
                                                      bool resting = true) {
        std::vector<BattleSpacing::Member> out;
        for (engine::Transform* t : side) out.push_back({t, kBreadth, reach, resting});
        return out;
    }
    // The units walked in and stand where they are.
    void arrive(const std::vector<engine::Transform*>& side) { spacing.step(members(side, kBreadth, false), 1.0f / 60); }
    void stepOnce(const std::vector<engine::Transform*>& side, float dt, float reach = kBreadth) {
        spacing.step(members(side, reach), dt);
    }
    // Enough steps of a 60th of a second for every step aside to end.
    void settle(const std::vector<engine::Transform*>& side, float reach = kBreadth) {
        arrive(side);
        for (int i = 0; i < 240; ++i) stepOnce(side, 1.0f / 60, reach);
    }
    static bool clear(engine::Transform* a, engine::Transform* b) {
        const engine::Vector3 p = a->position(), q = b->position();
        return BattleSpacing::clear({p.x, p.y}, kBreadth, {q.x, q.y}, kBreadth);
    }

    BattleSpacing spacing;
};

TEST_F(BattleSpacingTest, AUnitWithRoomKeepsItsSpot) {
    // The party's line as placed: half a unit apart, stepping down and up.
    const std::vector<engine::Vector2> line{{-3.3f, -3.375f}, {-2.8f, -3.55f}, {-2.3f, -3.2f}, {-1.8f, -3.375f}};
    const auto side = units(line);
    settle(side);
    for (std::size_t i = 0; i < side.size(); ++i) {
        EXPECT_FLOAT_EQ(side[i]->position().x, line[i].x) << i;
        EXPECT_FLOAT_EQ(side[i]->position().y, line[i].y) << i;
    }
}

struct Crowd {
    const char* name;
    std::vector<engine::Vector2> at;
};

class BattleSpacingCrowd : public BattleSpacingTest, public ::testing::WithParamInterface<Crowd> {};

void PrintTo(const Crowd& crowd, std::ostream* os) { *os << crowd.name; }

TEST_P(BattleSpacingCrowd, SpreadsAcrossTheLineWithinItsBand) {
    const auto& at = GetParam().at;
    const auto side = units(at);
    settle(side);
    // The first keeps its spot; everyone keeps its distance to the other side and stays within its band.
    EXPECT_FLOAT_EQ(side[0]->position().y, at[0].y);
    for (std::size_t i = 0; i < side.size(); ++i) {
        EXPECT_FLOAT_EQ(side[i]->position().x, at[i].x) << i;
        EXPECT_LE(std::fabs(side[i]->position().y - at[i].y), kBreadth + 1e-4f) << i;
        EXPECT_FLOAT_EQ(spacing.laneOf(side[i]), at[i].y) << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_TRUE(clear(side[i], side[j])) << i << " on " << j;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BattleSpacingCrowd,
                         ::testing::Values(Crowd{"TwoOnOneSpot", {{0, 0}, {0, 0}}},
                                           Crowd{"ThreeOnOneSpot", {{1, -3}, {1, -3}, {1, -3}}},
                                           Crowd{"NearlyOneSpot", {{0, 0}, {0.2f, 0.1f}, {-0.1f, -0.15f}}},
                                           Crowd{"StaggeredLine", {{2, -3.2f}, {2, -3.375f}, {2.1f, -3.2f}}},
                                           Crowd{"TwoPairs", {{0, 0}, {3, 0}, {0, 0}, {3, 0.1f}}}),
                         [](const ::testing::TestParamInfo<Crowd>& info) { return std::string(info.param.name); });

// A side that must stand where the fight put it: only the figures part, by their lifts, the units stay.
class BattleSpacingFigureCrowd : public BattleSpacingCrowd {
protected:
    void SetUp() override { spacing = BattleSpacing(BattleSpacing::Moves::Figure); }
    float drawn(engine::Transform* unit) const { return unit->position().y + spacing.liftOf(unit); }
};

TEST_P(BattleSpacingFigureCrowd, SpreadsTheFiguresAndLeavesEveryUnitOnItsPoint) {
    const auto& at = GetParam().at;
    const auto side = units(at);
    std::vector<float> heard(side.size(), 0);
    arrive(side);
    for (int i = 0; i < 240; ++i)
        spacing.step(members(side), 1.0f / 60, [&](engine::Transform* unit, float y) {
            for (std::size_t k = 0; k < side.size(); ++k)
                if (side[k] == unit) heard[k] = y;
        });
    EXPECT_FLOAT_EQ(spacing.liftOf(side[0]), 0) << "the first is drawn on its point";
    for (std::size_t i = 0; i < side.size(); ++i) {
        EXPECT_FLOAT_EQ(side[i]->position().x, at[i].x) << i;
        EXPECT_FLOAT_EQ(side[i]->position().y, at[i].y) << i;
        EXPECT_LE(std::fabs(spacing.liftOf(side[i])), kBreadth + 1e-4f) << i;
        if (spacing.liftOf(side[i]) != 0) {
            EXPECT_FLOAT_EQ(heard[i], drawn(side[i])) << i;
        }
        for (std::size_t j = 0; j < i; ++j) {
            const engine::Vector2 a{at[i].x, drawn(side[i])}, b{at[j].x, drawn(side[j])};
            EXPECT_TRUE(BattleSpacing::clear(a, kBreadth, b, kBreadth)) << i << " on " << j;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BattleSpacingFigureCrowd,
                         ::testing::Values(Crowd{"TwoOnOneSpot", {{0, 0}, {0, 0}}},
                                           Crowd{"ThreeOnOneSpot", {{1, -3}, {1, -3}, {1, -3}}},
                                           Crowd{"NearlyOneSpot", {{0, 0}, {0.2f, 0.1f}, {-0.1f, -0.15f}}},
                                           Crowd{"TwoPairs", {{0, 0}, {3, 0}, {0, 0}, {3, 0.1f}}}),
                         [](const ::testing::TestParamInfo<Crowd>& info) { return std::string(info.param.name); });

TEST_F(BattleSpacingTest, AFigureKeepsItsLiftWhenTheFightMovesItsUnit) {
    spacing = BattleSpacing(BattleSpacing::Moves::Figure);
    const auto side = units({{0, 0}, {0, 0}});
    settle(side);
    const float lift = spacing.liftOf(side[1]);
    ASSERT_NE(lift, 0);
    // Lifted by a skill, or leapt: its line goes with it, and the two stay apart without a new step.
    side[0]->setPosition({0, 4, 0});
    side[1]->setPosition({0, 4, 0});
    stepOnce(side, 1.0f / 60);
    EXPECT_FLOAT_EQ(spacing.laneOf(side[1]), 4);
    EXPECT_FLOAT_EQ(spacing.liftOf(side[1]), lift);
    EXPECT_FLOAT_EQ(side[1]->position().y, 4);
}

TEST_F(BattleSpacingTest, AStepAsideTakesTimeOnTheRunClockAndNoneWithoutIt) {
    const auto side = units({{0, 0}, {0, 0}});
    stepOnce(side, 1.0f / 60);
    EXPECT_FLOAT_EQ(side[1]->position().y, 0) << "placed so, never walked";
    arrive(side);
    stepOnce(side, 0);
    EXPECT_FLOAT_EQ(side[1]->position().y, 0);
    stepOnce(side, 0.1f);
    EXPECT_NEAR(std::fabs(side[1]->position().y), BattleSpacing::kStepSpeed * 0.1f, 1e-5f);
    settle(side);
    EXPECT_GE(std::fabs(side[1]->position().y), kBreadth * 0.98f - 1e-5f);
    EXPECT_LE(std::fabs(side[1]->position().y), kBreadth + 1e-5f);
}

TEST_F(BattleSpacingTest, ACrowdBeyondTheBandStaysPutInsteadOfWandering) {
    // Four on one spot: three rows fit the band; the fourth has nowhere to go and stays within it.
    const auto side = units({{0, 0}, {0, 0}, {0, 0}, {0, 0}});
    settle(side);
    for (engine::Transform* unit : side) EXPECT_LE(std::fabs(unit->position().y), kBreadth + 1e-4f);
    EXPECT_TRUE(clear(side[0], side[1]) && clear(side[0], side[2]) && clear(side[1], side[2]));
}

TEST_F(BattleSpacingTest, ShootersWithTheirLongerReachPartFiveOnOneSpot) {
    const auto side = units({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
    settle(side, 2 * kBreadth);
    for (std::size_t i = 0; i < side.size(); ++i) {
        EXPECT_LE(std::fabs(side[i]->position().y), 2 * kBreadth + 1e-4f) << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_TRUE(clear(side[i], side[j])) << i << " on " << j;
    }
}

TEST_F(BattleSpacingTest, FiguresOfDifferentBreadthsKeepClearOfEachOther) {
    // A boss and a minion that walked onto it.
    const auto side = units({{0, 0}, {0.3f, -0.2f}});
    spacing.step({{side[0], 1.4f, 1.4f, false}, {side[1], 0.84f, 1.68f, false}}, 1.0f / 60);
    for (int i = 0; i < 240; ++i) spacing.step({{side[0], 1.4f, 1.4f}, {side[1], 0.84f, 1.68f}}, 1.0f / 60);
    const engine::Vector3 boss = side[0]->position(), minion = side[1]->position();
    EXPECT_FLOAT_EQ(boss.y, 0);
    EXPECT_TRUE(BattleSpacing::clear({boss.x, boss.y}, 1.4f, {minion.x, minion.y}, 0.84f));
    EXPECT_FLOAT_EQ(minion.x, 0.3f);
}

TEST_F(BattleSpacingTest, AUnitThatLeavesComesBackOnItsNewLine) {
    auto side = units({{0, 0}, {0, 0}});
    settle(side);
    // Fallen and pooled, it walks in again elsewhere: its band is around where it came back.
    side[1]->setPosition({5, 2, 0});
    stepOnce({side[0]}, 1.0f / 60);
    arrive(side);
    stepOnce(side, 1.0f / 60);
    EXPECT_FLOAT_EQ(spacing.laneOf(side[1]), 2);
    EXPECT_FLOAT_EQ(side[1]->position().y, 2);
}

TEST_F(BattleSpacingTest, AUnitListedTwiceDoesNotMakeWayForItself) {
    const auto side = units({{1, -2}});
    arrive(side);
    for (int i = 0; i < 60; ++i) spacing.step({{side[0], kBreadth, kBreadth}, {side[0], kBreadth, kBreadth}}, 1.0f / 60);
    EXPECT_FLOAT_EQ(side[0]->position().y, -2);
}

TEST_F(BattleSpacingTest, UnitsOnTheirWayWalkThroughOthersAndPartOnceAtRest) {
    const auto side = units({{0, 0}, {0, 0}});
    for (int i = 0; i < 60; ++i) spacing.step({{side[0], kBreadth, kBreadth}, {side[1], kBreadth, kBreadth, false}}, 1.0f / 60);
    EXPECT_FLOAT_EQ(side[1]->position().y, 0) << "walking";
    EXPECT_FLOAT_EQ(spacing.laneOf(side[1]), 0);
    side[1]->setPosition({0, 0.1f, 0});
    settle(side);
    EXPECT_FLOAT_EQ(spacing.laneOf(side[1]), 0) << "the line it came in on, not where it stopped";
    EXPECT_TRUE(clear(side[0], side[1]));
}

TEST_F(BattleSpacingTest, ADestroyedUnitIsForgotten) {
    auto side = units({{0, 0}, {0, 0}});
    settle(side);
    const float stepped = side[1]->position().y;
    engine::GameObject::destroyImmediate(side[0]->gameObject());
    stepOnce({side[1]}, 1.0f / 60);
    // With room now, it stays where it stepped to.
    EXPECT_FLOAT_EQ(side[1]->position().y, stepped);
}

}  // namespace
}  // namespace game
