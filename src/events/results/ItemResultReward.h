#pragma once
// One reward of a result as a cell: the reward type's icon with its amount, which pops in from 1.5 times
// its size.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/data/design/RewardRecords.h"

namespace game {

class ItemResource;

class ItemResultReward : public engine::Behaviour {
public:
    static constexpr float kStartScale = 1.5f;
    static constexpr float kPopSeconds = 0.5f;

    // Set by the scene.
    engine::Ref<engine::Transform> iconHolder;

    PackageItem reward;
    engine::Ref<ItemResource> itemResource;

    void setData(const PackageItem& reward_);
};

}  // namespace game
