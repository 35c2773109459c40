#pragma once
// How an object faces and where it draws: set with the scene; no run code reads it.
#include "src/battle/units/FaceDirection.h"
#include "src/board/map/SiblingReorder.h"

namespace game {

struct FacingOrder {
    FaceDirection faceDirection = FaceDirection::Left;
    SiblingReorder reorder = SiblingReorder::None;
    bool resetSortingGroupOrder = false;
    int newSortingOrder = 0;
};

}  // namespace game
