#include "src/scenes/Scenes.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/board/run/GameHelper.h"
#include "src/board/run/IngameResourceHolder.h"
#include "src/startup/InitScript.h"
#include "src/startup/LoadingScene.h"
#include "src/startup/SceneTransition.h"
#include "src/startup/SessionRecorder.h"
#include "src/scenes/EngineDemoScene.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {
namespace {

constexpr const char* kStartScene = "Start";
// Draw order of the screen-space canvases: scenes, then the loading screen, then the switch overlays.
constexpr int kLoadingCanvasOrder = 50;
constexpr int kGlobalCanvasOrder = 100;

engine::GameObject* screenCanvas(const std::string& name, int sortingOrder) {
    engine::GameObject* go = engine::GameObject::createUi(name);
    go->addComponent<engine::Canvas>()->setSortingOrder(sortingOrder);
    auto* scaler = go->addComponent<engine::CanvasScaler>();
    scaler->setReferenceResolution({1080, 1920});
    return go;
}

void addFlatImage(engine::GameObject* go, engine::Color color) {
    auto* image = go->addComponent<engine::Image>();
    image->setSprite(engine::Sprite::white());
    image->setColor(color);
}

engine::GameObject* panel(const std::string& name, engine::Transform* parent, engine::Color color) {
    engine::GameObject* go = engine::GameObject::createUi(name, parent);
    go->rectTransform()->stretchToParent();
    addFlatImage(go, color);
    return go;
}

engine::GameObject* label(const std::string& name, engine::Transform* parent, const std::string& text,
                          engine::Vector2 position, int fontSize) {
    engine::GameObject* go = engine::GameObject::createUi(name, parent);
    go->rectTransform()->setSizeDelta({1000, 160});
    go->rectTransform()->setAnchoredPosition(position);
    auto* t = go->addComponent<engine::Text>();
    t->setText(text);
    t->setFontSize(fontSize);
    t->setAlignment(engine::TextAnchor::MiddleCenter);
    return go;
}

// The global canvas with its two switch overlays, kept across scenes.
void buildCanvasGlobal() {
    engine::GameObject* go = screenCanvas("CanvasGlobal", kGlobalCanvasOrder);
    auto* global = go->addComponent<CanvasGlobal>();
    global->isPersistence = true;
    auto overlay = [&](const char* name) {
        engine::GameObject* o = panel(name, go->transform(), engine::Color::black());
        auto* group = o->addComponent<engine::CanvasGroup>();
        group->setAlpha(0);
        o->setActive(false);
        return group;
    };
    global->groupSceneTransition = overlay("GroupSceneTransition");
    global->loadingSceneBattle = overlay("LoadingSceneBattle");
}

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

void buildStart(engine::Scene&) {
    engine::GameObject* init = engine::GameObject::create("InitScript");
    init->addComponent<InitScript>();
    init->addComponent<SessionRecorder>();
    buildCanvasGlobal();

    engine::GameObject* canvas = screenCanvas("LoadingCanvas", kLoadingCanvasOrder);
    auto* group = canvas->addComponent<engine::CanvasGroup>();
    panel("Background", canvas->transform(), {0.08f, 0.1f, 0.16f, 1});
    engine::GameObject* title = label("Title", canvas->transform(), "Rollbound", {0, 300}, 96);
    engine::GameObject* tip = label("Tip", canvas->transform(), "Roll the die, gather heroes, win the board", {0, -450}, 36);
    engine::Slider* bar = loadingBar(canvas->transform());
    for (engine::GameObject* go : {title, tip, bar->gameObject()}) go->setActive(false);

    auto* loading = engine::GameObject::create("LoadingScene")->addComponent<LoadingScene>();
    loading->rootCanvas = group;
    loading->loadingBar = bar;
    loading->objectsToLoad = {title, tip, bar->gameObject()};
}

void buildLobby(engine::Scene&) {
    engine::GameObject* canvas = screenCanvas("LobbyCanvas", 0);
    panel("Background", canvas->transform(), {0.12f, 0.2f, 0.3f, 1});
    label("Title", canvas->transform(), "Lobby", {0, 600}, 80);
}

void buildGamePlay(engine::Scene&) {
    engine::GameObject::create("Board");
    engine::GameObject* hud = screenCanvas("Hud", 0);
    label("Stage", hud->transform(), "Stage " + std::to_string(GameHelper::stageId()), {0, 800}, 64);
    auto* holder = engine::GameObject::create("IngameResourceHolder")->addComponent<IngameResourceHolder>();
    holder->rootName = {"Board", "Hud"};
}

}  // namespace

void registerScenes() {
    engine::SceneManager::registerScene(kStartScene, buildStart);
    engine::SceneManager::registerScene(SceneTransition::SCENE_LOBBY, buildLobby);
    engine::SceneManager::registerScene(SceneTransition::SCENE_GAME_PLAY, buildGamePlay);
    registerEngineDemoScene();
}

const char* startSceneName() { return kStartScene; }

}  // namespace game
