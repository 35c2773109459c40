#pragma once
// A figure in the world, drawn in the world's draw order like any renderer (sorting layer, order and
// sorting groups). Until real art exists it draws as a labelled ellipse of drawSize world units (times the
// transform's scale) in its colour, named after its figure and the animation on track 0.
#include "engine/anim/SkeletonFigure.h"
#include "engine/core/MathTypes.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkeletonAnimation : public Renderer, public SkeletonFigure {
public:
    Vector2 drawSize{1, 1.5f};
    Color color = Color::white();

    Bounds bounds() const override;
    void draw(DrawContext& context) override;

    void start() override { figureStart(); }
    void onEnable() override;
    void onDisable() override;

protected:
    Behaviour& figureBehaviour() override { return *this; }
    const Behaviour& figureBehaviour() const override { return *this; }

private:
    Vector3 halfSize() const;
};

}  // namespace engine
