// "Start": the start-up object, the global canvas kept across scenes, and the loading screen.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "src/scenes/SceneKit.h"
#include "src/sdk/bridge/HalvexSDK.h"
#include "src/shop/freeadticket/FreeAdTicketMeta.h"
#include "src/shop/store/CpsIap.h"
#include "src/shop/offers/IapMeta.h"
#include "src/startup/InitScript.h"
#include "src/startup/LoadingScene.h"
#include "src/board/run/SessionRecorder.h"
#include "src/ui/audio/MusicPlayer.h"
#include "src/ui/audio/SoundManager.h"

namespace game::scenekit {
namespace {

// Draw order of the screen-space canvases: scenes, then the loading screen, then the switch overlays.
constexpr int kLoadingCanvasOrder = 50;

engine::Slider* loadingBar(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::createUi("LoadingBar", parent);
    go->rectTransform()->setSizeDelta({800, 40});
    go->rectTransform()->setAnchoredPosition({0, -600});
    return addValueBar(go, {0.15f, 0.15f, 0.2f, 1}, {0.95f, 0.75f, 0.2f, 1});
}

constexpr int kOneShotSources = 4;

engine::AudioSource* quietSource(engine::GameObject* parent, const char* name) {
    auto* source = engine::GameObject::create(name, parent->transform())->addComponent<engine::AudioSource>();
    source->playOnAwake = false;
    return source;
}

// The one sound manager, kept across scenes, with the background tune on a player of its own.
void buildSoundManager() {
    engine::GameObject* go = engine::GameObject::create("SoundManager");
    go->setActive(false);
    auto* manager = go->addComponent<SoundManager>();
    manager->isPersistence = true;
    for (int i = 0; i < kOneShotSources; ++i) manager->soundSources.push_back(quietSource(go, "OneShot"));
    manager->musicSource = quietSource(go, "Music");
    manager->stoppableSource = quietSource(go, "Stoppable");
    manager->buttonClick = engine::AudioClip::load("button_click");
    manager->resourceCollect = engine::AudioClip::load("resource_collect");
    manager->resultPositive = soundOf("result_positive");
    manager->resultNegative = soundOf("result_negative");
    manager->reward = soundOf("reward");

    engine::GameObject* tune = engine::GameObject::create("BackgroundMusic", go->transform());
    auto* source = tune->addComponent<engine::AudioSource>();
    source->playOnAwake = false;
    auto* music = tune->addComponent<MusicPlayer>();
    music->audioSource = source;
    music->soundBuilder = soundOf("music_lobby");
    music->soundBuilder.loop = true;
    music->soundBuilder.volumeScale = 0.6f;
    music->playOnce = true;
    manager->backgroundMusic = music;
    go->setActive(true);
}

}  // namespace

void buildStart(engine::Scene&) {
    engine::GameObject* init = engine::GameObject::create("InitScript");
    init->addComponent<InitScript>();
    init->addComponent<SessionRecorder>();
    // The store client hears the store's reports from its creation; the ticket counter from the start.
    init->addComponent<CpsIap>();
    init->addComponent<IapMeta>();
    init->addComponent<FreeAdTicketMeta>();
    // The SDK facade starts with the first scene and survives it; it attaches its receiver on its start.
    engine::GameObject::create("HalvexSDK")->addComponent<HalvexSDK>();
    buildCanvasGlobal();
    buildSoundManager();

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
