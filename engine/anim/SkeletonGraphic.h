#pragma once
// A figure on a UI canvas, placed by its object's RectTransform and drawn over the rectangle as a
// labelled ellipse in its colour. It knows no UI class: the UI kit may install a screen mapping (its
// canvas placement and draw order); by default world units are screen pixels and it draws above the world.
#include <functional>

#include "engine/anim/SkeletonFigure.h"
#include "engine/core/MathTypes.h"
#include "engine/render/DrawList.h"

namespace engine {

class GameObject;

class SkeletonGraphic : public SkeletonFigure {
public:
    // Maps a world point of a UI object to screen pixels and says where it draws; false: not drawn.
    using ScreenMapping = std::function<bool(const GameObject& object, const Vector3 world[4], Vector2 screen[4], DrawKey& key)>;
    static void setScreenMapping(ScreenMapping mapping);

    void drawPlaceholder(DrawList& list, unsigned& sequence) const override;
};

}  // namespace engine
