#pragma once
// A world's sorting layers, behind SortingLayers' static calls: names by id, the draw order and each id's
// value, and the unknown names already warned about.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class SortingLayerRegistry : public EngineSystem {
public:
    std::vector<std::string> nameById{"Default"};
    std::vector<int> order{0};  // ids, bottom first
    std::vector<int> valueById{0};
    std::set<std::string, std::less<>> warned;
    std::uint64_t version = 0;  // counts changes of any layer's value

    // Values from the order again, "Default" at 0.
    void renumber() {
        const auto def = std::find(order.begin(), order.end(), 0) - order.begin();
        valueById.assign(nameById.size(), 0);
        for (std::size_t i = 0; i < order.size(); ++i)
            valueById[static_cast<std::size_t>(order[i])] = static_cast<int>(i) - static_cast<int>(def);
        ++version;
    }
};

}  // namespace engine
