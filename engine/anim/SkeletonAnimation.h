#pragma once
// A figure in the world. Until real art exists it draws as a labelled ellipse of drawSize world units
// (times the transform's scale) in its colour, named after its figure and the animation on track 0.
// The sorting fields are plain fields here; a MeshRenderer from the render kit may sit beside it.
#include <string>

#include "engine/anim/SkeletonFigure.h"
#include "engine/core/MathTypes.h"

namespace engine {

class SkeletonAnimation : public SkeletonFigure {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    Vector2 drawSize{1, 1.5f};

    void drawPlaceholder(DrawList& list, unsigned& sequence) const override;
};

}  // namespace engine
