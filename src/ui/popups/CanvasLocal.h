#pragma once
// The canvas of the current scene. Every enabled one is listed; the newest is the current local canvas,
// whose touch blocker the global canvas turns on while popups are up.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "src/core/registries/InstanceStack.h"

namespace game {

class CanvasLocal : public InstanceStack<CanvasLocal> {
public:
    engine::Ref<engine::Canvas> canvas;               // defaults to the canvas on the same object
    engine::Ref<engine::GameObject> raycastBlocker;   // full-screen touch blocker, or none
    engine::Ref<engine::GameObject> uiIngameCoin;     // the in-run coin counter, or none

    // The transform of the current local canvas's canvas, or null.
    static engine::Transform* instanceTransform();

    void setRaycastBlockerEnabled(bool isEnabled) {
        engine::GameObject* blocker = raycastBlocker.get();
        if (!blocker) return;
        if (isEnabled) blocker->transform()->setAsLastSibling();  // above what the scene added since
        blocker->setActive(isEnabled);
    }
    void setActiveUIResourcesInGame(bool isActive) {
        if (engine::GameObject* coin = uiIngameCoin.get()) coin->setActive(isActive);
    }

    void awake() override {
        if (!canvas) canvas = getComponent<engine::Canvas>();
    }
    void start() override {
        setRaycastBlockerEnabled(false);
        setActiveUIResourcesInGame(true);
    }
};

inline engine::Transform* CanvasLocal::instanceTransform() {
    CanvasLocal* local = instance();
    engine::Canvas* c = local ? local->canvas.get() : nullptr;
    return c ? c->transform() : nullptr;
}

}  // namespace game
