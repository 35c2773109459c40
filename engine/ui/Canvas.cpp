/*
 * Keeps a root canvas fitted to the screen and answers camera, sorting and coordinate questions
 * for the canvases nested under it. Changes of mode, camera or scale store the value and go
 * through updatePlacement() to placeRoot(), which does the layout; on a nested or inactive canvas
 * only the value is stored. Nested canvases find their root by walking up the transform parents on
 * each call, so nothing has to be refreshed after reparenting.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasUpdateSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiWorld.h"

namespace engine {

std::vector<Canvas*> Canvas::allCanvases() {
    std::vector<Canvas*> list;
    if (UiWorld* ui = UiWorld::find()) {
        list.reserve(ui->canvases().size());
        ui->canvases().forEach([&](Canvas& c) { list.push_back(&c); });
    }
    return list;
}

void Canvas::onEnable() {
    UiWorld::get().canvases().add(this);
    // A UI needs its event routing and its drawing; both exist from the first canvas on.
    Engine::current().system<EventSystem>();
    Engine::current().system<CanvasUpdateSystem>();
    if (isRootCanvas()) {
        // The scaler goes first, so that the placement below uses whatever scale factor it leaves.
        if (auto* scaler = getComponent<CanvasScaler>()) scaler->apply();
        updatePlacement();
    }
}

void Canvas::onDisable() {
    if (UiWorld* ui = UiWorld::find()) ui->canvases().remove(this);
}

void Canvas::setRenderMode(RenderMode mode) {
    renderMode_ = mode;
    updatePlacement();
}

Camera* Canvas::worldCamera() const { return worldCamera_.get(); }

void Canvas::setWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    updatePlacement();
}

void Canvas::setScaleFactor(float s) {
    // Zero, negative and NaN all become 1, since placeRoot() divides by this factor.
    scaleFactor_ = s > 0 ? s : 1;
    updatePlacement();
}

// Returns the nearest active canvas, starting with the object itself; disabled ones are passed
// over, so a canvas below a disabled one can be its own root.
Canvas* Canvas::findCanvas(const GameObject* object) {
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        const auto& components = t->gameObject()->components();
        for (std::size_t i = 1; i < components.size(); ++i) {
            UiBehaviour* ui = asUiBehaviour(components[i].get());
            if (ui && (ui->uiParts() & kCanvas) && ui->isActiveAndEnabled()) return static_cast<Canvas*>(ui);
        }
    }
    return nullptr;
}

Canvas* Canvas::parentCanvas() const {
    Transform* p = transform()->parent();
    return p ? findCanvas(p->gameObject()) : nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = c->parentCanvas()) c = p;
    return const_cast<Canvas*>(c);
}

// Without an override the parent's order wins: under a root of order 5, a nested canvas set to 3
// yields 5.
int Canvas::effectiveSortingOrder() const {
    if (overrideSorting_) return sortingOrder_;
    Canvas* p = parentCanvas();
    return p ? p->effectiveSortingOrder() : sortingOrder_;
}

Camera* Canvas::renderCamera() const {
    const Canvas* root = rootCanvas();
    switch (root->renderMode_) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        // May be null; the conversions below then treat world units as pixels, as for an overlay.
        case RenderMode::ScreenSpaceCamera: return root->worldCamera_.get();
        case RenderMode::WorldSpace: return root->worldCamera_ ? root->worldCamera_.get() : Camera::main();
    }
    return nullptr;
}

Vector3 Canvas::screenToWorldPoint(Vector2 screen) const {
    Camera* cam = renderCamera();
    if (!cam) return {screen.x, screen.y, 0};
    Vector3 w = cam->screenToWorldPoint({screen.x, screen.y, 0});
    // The depth comes from the root's transform, so the point lies at the canvas's z whatever the
    // camera returned.
    return {w.x, w.y, rootCanvas()->transform()->position().z};
}

Vector2 Canvas::worldToScreenPoint(Vector3 world) const {
    Camera* cam = renderCamera();
    if (!cam) return {world.x, world.y};
    Vector3 s = cam->worldToScreenPoint(world);
    return {s.x, s.y};
}

void Canvas::updatePlacement() {
    if (!isActiveAndEnabled() || !isRootCanvas()) return;
    placeRoot();
}

// Skips the root check that updatePlacement() makes, so call it only on a root canvas.
void Canvas::setRootScaleFactor(float s) {
    scaleFactor_ = s > 0 ? s : 1;
    if (isActiveAndEnabled()) placeRoot();
}

void Canvas::placeRoot() {
    if (renderMode_ == RenderMode::WorldSpace) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    auto w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Size times scale covers the screen: 1920x1080 at factor 2 gives 960x540 units, each drawn 2
    // pixels wide.
    rt->setSizeDelta({w / scaleFactor_, h / scaleFactor_});
    Vector2 pivot = rt->pivot();
    Camera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.get() : nullptr;
    rt->setRotation(Quaternion::identity());
    if (!cam) {
        rt->setLocalScale({scaleFactor_, scaleFactor_, 1});
        rt->setPosition({w * pivot.x, h * pivot.y, 0});
        return;
    }
    float unit = cam->worldUnitsPerPixel();
    Vector3 cp = cam->transform()->position();
    rt->setLocalScale({scaleFactor_ * unit, scaleFactor_ * unit, scaleFactor_ * unit});
    // Offsets from the camera's centre by the pivot: 0.5 adds nothing, while 0 at 1920 pixels and
    // 0.01 units per pixel shifts x by -9.6.
    rt->setPosition({cp.x + (pivot.x - 0.5f) * w * unit, cp.y + (pivot.y - 0.5f) * h * unit, cp.z + planeDistance_});
}

void Canvas::forceUpdateCanvases() {
    UiWorld* ui = UiWorld::find();
    if (!ui) return;
    ui->canvases().forEach([](Canvas& c) {
        if (!c.isRootCanvas()) return;
        if (auto* scaler = c.getComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) {
            if (c.getComponent<Canvas>() == &c)
                scaler->applyToRoot(c);
            else
                scaler->apply();
        } else if (c.isActiveAndEnabled()) {
            c.placeRoot();
        }
    });
}

}  // namespace engine
