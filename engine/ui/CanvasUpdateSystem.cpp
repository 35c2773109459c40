/*
 * Runs the UI's frame steps in a fixed order: canvases get their size before layouts are rebuilt,
 * and drawing comes last so that it sees the results of the earlier steps. Drawer turns the canvas
 * walk into draw commands. Its clips_ stack mirrors the PushClip and PopClip commands sent, so
 * pushes and pops must stay paired.
 */
#include "engine/ui/CanvasUpdateSystem.h"

#include <algorithm>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {
namespace {

class Drawer : public CanvasVisitor {
public:
    explicit Drawer(DrawList& list) : list_(list) {}

    bool beginCanvas(const Canvas&, int order, int, const Camera* camera,
                     const std::vector<UiClip>& masksAbove) override {
        group_ = 1 + order;
        camera_ = camera;
        pushedAtStart_ = 0;
        // Masks above a canvas visited on its own are opened again here, outermost first, and
        // counted so that endCanvas closes exactly as many.
        for (const UiClip& clip : masksAbove) {
            pushClip(clip.world, clip.rect);
            ++pushedAtStart_;
        }
        return true;
    }

    bool enter(const UiNode& n) override {
        // Zero alpha skips only the graphic: the mask is still pushed, so the pop in leave has its
        // match. The graphic goes out before the push, so a node's own mask does not clip it.
        if (n.graphic && n.groups.alpha > 0) {
            UiDrawContext ctx{n.world, camera_, n.rect, n.groups.alpha, group_, sequence_, list_};
            n.graphic->populate(ctx);
        }
        if (n.mask) pushClip(n.world, n.rect);
        return true;
    }

    void leave(const UiNode& n) override {
        if (n.mask) popClip();
    }

    void endCanvas() override {
        for (; pushedAtStart_ > 0; --pushedAtStart_) popClip();
    }

private:
    Vector2 toScreen(const UiMatrix& world, Vector2 local) const {
        Vector3 w = world.apply({local.x, local.y, 0});
        if (!camera_) return {w.x, w.y};
        Vector3 s = camera_->worldToScreenPoint(w);
        return {s.x, s.y};
    }

    // The screen box of a rectangle, cut to the clip it lies in, so nested masks stay nested.
    void pushClip(const UiMatrix& world, const Rect& r) {
        // All four corners are mapped, since a rotated rectangle's extremes may lie at any of
        // them; the clip is the upright box around them.
        Vector2 pts[4] = {toScreen(world, {r.x, r.y}), toScreen(world, {r.x, r.y + r.height}),
                          toScreen(world, {r.x + r.width, r.y + r.height}), toScreen(world, {r.x + r.width, r.y})};
        float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
        for (const Vector2& p : pts) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        if (!clips_.empty()) {
            const Rect& o = clips_.back();
            x0 = std::max(x0, o.x);
            y0 = std::max(y0, o.y);
            x1 = std::min(x1, o.x + o.width);
            y1 = std::min(y1, o.y + o.height);
        }
        // Inside a clip spanning x 0 to 100, a mask from 80 to 150 keeps 80 to 100. One from 120
        // to 150 gives x0 120 and x1 100, and its width is held at 0 rather than -20.
        Rect clip{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        clips_.push_back(clip);
        DrawCommand c;
        c.kind = DrawCommand::Kind::PushClip;
        c.key.group = group_;
        c.key.sequence = sequence_++;
        c.clip = clip;
        list_.add(std::move(c));
    }

    void popClip() {
        clips_.pop_back();
        DrawCommand c;
        c.kind = DrawCommand::Kind::PopClip;
        c.key.group = group_;
        c.key.sequence = sequence_++;
        list_.add(std::move(c));
    }

    DrawList& list_;
    const Camera* camera_ = nullptr;
    int group_ = 1;
    int pushedAtStart_ = 0;
    // Not reset between canvases, so canvases that share a group keep their visiting order.
    std::uint32_t sequence_ = 0;
    std::vector<Rect> clips_;
};

}  // namespace

void CanvasUpdateSystem::drawCanvases() {
    Drawer drawer(DrawList::frame());
    CanvasTraversal::visit(drawer);
}

void CanvasUpdateSystem::tick() {
    Canvas::forceUpdateCanvases();
    LayoutRebuilder::rebuildDirtyLayouts();
    Graphic::advanceFades(Time::deltaTime(), Time::unscaledDeltaTime());
    Selectable::refreshAll();
    if (DrawList::enabled()) drawCanvases();
}

}  // namespace engine
