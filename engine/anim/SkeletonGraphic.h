#pragma once
// A figure on a UI canvas: a graphic drawn in the canvas walk (sibling order, masks, canvas group alpha),
// over its RectTransform's rectangle as a labelled ellipse in its colour. It takes no pointer hits unless
// made a raycast target, so a figure laid over buttons leaves their presses alone.
#include "engine/anim/SkeletonFigure.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonGraphic : public Graphic, public SkeletonFigure {
public:
    SkeletonGraphic() { setRaycastTarget(false); }

    void populate(const UiDrawContext& ctx) const override;

    void start() override { figureStart(); }
    void onEnable() override { figureEnabled(); }
    void onDisable() override { figureDisabled(); }

protected:
    Behaviour& figureBehaviour() override { return *this; }
    const Behaviour& figureBehaviour() const override { return *this; }
};

}  // namespace engine
