/*
 * Turns the figure into a single Quad command, rounded by the ellipse flag and labelled with its
 * current caption.
 */
#include "engine/anim/SkeletonGraphic.h"

#include "engine/ui/UiDrawContext.h"

namespace engine {

void SkeletonGraphic::populate(const UiDrawContext& ctx) const {
    DrawCommand c = ctx.command(DrawCommand::Kind::Quad, ctx.rect);
    c.color = drawColor(ctx.groupAlpha);
    c.ellipse = true;
    c.label = caption();
    ctx.list.add(std::move(c));
}

}  // namespace engine
