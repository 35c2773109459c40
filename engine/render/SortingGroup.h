#pragma once
// Sorts every renderer in its subtree as one unit, at its own sorting layer and order; inside the group the
// renderers keep their own order among themselves.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace engine {

class SortingGroup : public Behaviour {
public:
    const std::string& sortingLayerName() const;
    // An empty or unknown name puts the group on "Default".
    void setSortingLayerName(std::string_view name);
    int sortingLayerID() const { return sortingLayerId_; }
    void setSortingLayerID(int id);
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    void onEnable() override;
    void onDisable() override;

private:
    int sortingLayerId_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace engine
