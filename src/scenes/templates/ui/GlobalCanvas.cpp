// The global canvas: drawn above every scene, kept across scenes, parent of every popup.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/scenes/SceneKit.h"
#include "src/ui/popups/BackPressHandler.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/toast/Toast.h"

namespace game::scenekit {
namespace {

// Above the scenes' canvases and the loading screen.
constexpr int kGlobalCanvasOrder = 100;

Toast* toastView(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::createUi("Toast", parent);
    go->rectTransform()->setSizeDelta({900, 140});
    go->rectTransform()->setAnchoredPosition({0, -620});
    addFlatImage(go, {0.05f, 0.05f, 0.08f, 0.9f})->setRaycastTarget(false);
    engine::GameObject* label = engine::GameObject::createUi("ToastText", go->transform());
    label->rectTransform()->stretchToParent();
    auto* toast = go->addComponent<Toast>();
    toast->textMessage = addText(label, "", 44);
    auto* group = go->addComponent<engine::CanvasGroup>();
    group->setBlocksRaycasts(false);
    group->setInteractable(false);
    group->setAlpha(0);
    toast->canvasGroup = group;
    go->setActive(false);
    return toast;
}

}  // namespace

engine::GameObject* buildCanvasGlobal() {
    engine::GameObject* go = screenCanvas("CanvasGlobal", kGlobalCanvasOrder);
    // Woken only once it is marked persistent, or the first scene switch would take it away.
    go->setActive(false);
    auto* global = go->addComponent<CanvasGlobal>();
    global->isPersistence = true;
    global->canvasTransform = go->rectTransform();
    go->addComponent<BackPressHandler>();
    auto overlay = [&](const char* name) {
        engine::GameObject* o = panel(name, go->transform(), engine::Color::black());
        auto* group = o->addComponent<engine::CanvasGroup>();
        group->setAlpha(0);
        o->setActive(false);
        return group;
    };
    global->groupSceneTransition = overlay("GroupSceneTransition");
    global->loadingSceneBattle = overlay("LoadingSceneBattle");
    global->toast = toastView(go->transform());
    go->setActive(true);
    return go;
}

}  // namespace game::scenekit
