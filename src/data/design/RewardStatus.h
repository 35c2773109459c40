#pragma once

namespace game {

// The claim state of a reward.
enum class RewardStatus { InProgress = 0, ReadyClaim = 1, Claimed = 2 };

}  // namespace game
