// Every game draw goes through the seeded engine::Random, so a seed repeats a run's draws exactly.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "src/core/components/ComponentExtensions.h"
#include "src/core/utils/CommonUtils.h"
#include "src/core/utils/FourDirection.h"
#include "src/core/utils/ListUtils.h"
#include "src/core/utils/WeightedRandomizer.h"

namespace game {
namespace {

// A mix of the game's random helpers, written down as text so that two runs compare at once.
std::vector<std::string> drawSequence(std::uint32_t seed) {
    engine::Random::initState(seed);
    WeightedRandomizer<int> weighted;
    weighted.Add(1, 0.2f);
    weighted.Add(2, 0.5f);
    weighted.Add(3, 0.3f);
    const std::vector<int> pool{10, 20, 30, 40, 50};
    std::vector<std::string> out;
    for (int i = 0; i < 40; ++i) {
        out.push_back(std::to_string(static_cast<int>(CommonUtils::getRandomEnum<FourDirection>())));
        out.push_back(std::to_string(static_cast<int>(CommonUtils::getRandomEnum<FourDirection>({FourDirection::Left}))));
        out.push_back(std::to_string(weighted.getRandomObject()));
        const engine::Vector3 offset = ComponentExtensions::getRandomOffsetPosition(2.0f, Dimension::ThreeD);
        out.push_back(std::to_string(offset.x) + "," + std::to_string(offset.y) + "," + std::to_string(offset.z));
        for (int v : ListUtils::getRandomList(pool, 3)) out.push_back(std::to_string(v));
    }
    return out;
}

TEST(SeededDraws, TheSameSeedRepeatsEveryDraw) {
    for (std::uint32_t seed : {1u, 7u, 20260601u}) {
        const std::vector<std::string> first = drawSequence(seed);
        EXPECT_EQ(drawSequence(seed), first) << "seed " << seed;
        EXPECT_NE(drawSequence(seed + 1), first) << "the draws follow the seed, seed " << seed;
    }
}

}  // namespace
}  // namespace game
