// "Start": the start-up object, the global canvas kept across scenes, and the loading screen.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "src/scenes/SceneKit.h"
#include "src/sdk/bridge/HalvexSDK.h"
#include "src/startup/InitScript.h"
#include "src/startup/LoadingScene.h"
#include "src/startup/SessionRecorder.h"

namespace game::scenekit {
namespace {

// Draw order of the screen-space canvases: scenes, then the loading screen, then the switch overlays.
constexpr int kLoadingCanvasOrder = 50;

engine::Slider* loadingBar(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::createUi("LoadingBar", parent);
    go->rectTransform()->setSizeDelta({800, 40});
    go->rectTransform()->setAnchoredPosition({0, -600});
    addFlatImage(go, {0.15f, 0.15f, 0.2f, 1});
    engine::GameObject* area = engine::GameObject::createUi("FillArea", go->transform());
    area->rectTransform()->stretchToParent();
    engine::GameObject* fill = panel("Fill", area->transform(), {0.95f, 0.75f, 0.2f, 1});
    auto* slider = go->addComponent<engine::Slider>();
    slider->setFillRect(fill->rectTransform());
    slider->setInteractable(false);
    return slider;
}

}  // namespace

void buildStart(engine::Scene&) {
    engine::GameObject* init = engine::GameObject::create("InitScript");
    init->addComponent<InitScript>();
    init->addComponent<SessionRecorder>();
    // The SDK facade starts with the first scene and survives it; it attaches its receiver on its start.
    engine::GameObject::create("HalvexSDK")->addComponent<HalvexSDK>();
    buildCanvasGlobal();

    engine::GameObject* canvas = screenCanvas("LoadingCanvas", kLoadingCanvasOrder);
    auto* group = canvas->addComponent<engine::CanvasGroup>();
    panel("Background", canvas->transform(), {0.08f, 0.1f, 0.16f, 1});
    engine::GameObject* title = label("Title", canvas->transform(), text("loading.title"), {0, 300}, 96);
    engine::GameObject* tip = label("Tip", canvas->transform(), text("loading.tip"), {0, -450}, 36);
    engine::Slider* bar = loadingBar(canvas->transform());
    for (engine::GameObject* go : {title, tip, bar->gameObject()}) go->setActive(false);

    auto* loading = engine::GameObject::create("LoadingScene")->addComponent<LoadingScene>();
    loading->rootCanvas = group;
    loading->loadingBar = bar;
    loading->objectsToLoad = {title, tip, bar->gameObject()};
}

}  // namespace game::scenekit
