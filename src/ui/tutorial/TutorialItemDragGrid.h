#pragma once
// A card with a drag-hint animation target.
#include "engine/core/Transform.h"
#include "src/ui/tutorial/TutorialItem.h"

namespace game {

class TutorialItemDragGrid : public TutorialItem {
public:
    engine::Transform* draggingTransform = nullptr;
};

}  // namespace game
