#include "src/core/startup/SceneTransition.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Debug.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "src/board/run/IngameResourceHolder.h"
#include "src/core/startup/InitScript.h"
#include "src/ui/canvas/CanvasGlobal.h"

namespace game {
namespace {

struct Fade {
    float fadeIn, stay, fadeOut;
};
constexpr Fade kDefaultFade{0.5f, 0.5f, 0.3f};

void setCover(engine::CanvasGroup* overlay, float alpha) { overlay->setAlpha(std::clamp(alpha, 0.0f, 1.0f)); }

void loadScene(const std::string& scene, engine::LoadSceneMode mode, const std::function<void()>& onSwitch) {
    if (onSwitch) onSwitch();
    engine::SceneManager::loadSceneAsync(scene, mode);
}

// Fades the overlay in, calls atCover at full cover, stays, fades out and switches the overlay off. The
// overlay is a weak handle: if the global canvas goes, the fade ends and only the switch itself is done.
engine::Routine fadeAround(engine::Ref<engine::CanvasGroup> overlay, Fade fade, std::function<void()> atCover) {
    if (engine::CanvasGroup* o = overlay.get()) {
        o->setAlpha(0);
        o->transform()->setAsLastSibling();
        o->gameObject()->setActive(true);
    }
    float timer = 0;
    while (timer < fade.fadeIn) {
        timer += engine::Time::deltaTime();
        engine::CanvasGroup* o = overlay.get();
        if (!o) break;
        setCover(o, timer / fade.fadeIn);
        co_await engine::nextFrame();
    }
    if (engine::CanvasGroup* o = overlay.get()) o->setAlpha(1);
    // A failed switch (an unknown scene, a throwing onSwitch) must not leave the screen covered for ever.
    try {
        atCover();
    } catch (...) {
        engine::Debug::logException(std::current_exception());
    }
    co_await engine::seconds(fade.stay);
    timer = fade.fadeOut;
    while (timer > 0) {
        timer -= engine::Time::deltaTime();
        engine::CanvasGroup* o = overlay.get();
        if (!o) co_return;
        setCover(o, timer / fade.fadeOut);
        co_await engine::nextFrame();
    }
    if (engine::CanvasGroup* o = overlay.get()) o->gameObject()->setActive(false);
}

// Runs a fade on the start-up object. Without one (nothing to carry a routine across the switch) the switch
// is done at once, uncovered, rather than not at all.
void startFade(engine::CanvasGroup* overlay, Fade fade, std::function<void()> atCover) {
    InitScript* host = InitScript::instance();
    if (!host || !host->isActiveAndEnabled()) {
        engine::Debug::logError("SceneTransition: no start-up object to run the fade on; switching without it");
        atCover();
        return;
    }
    host->startRoutine(fadeAround(overlay, fade, std::move(atCover)));
}

}  // namespace

engine::CanvasGroup* SceneTransition::overlayFor(std::string_view scene) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas) return nullptr;
    return scene == SCENE_BATTLE ? canvas->loadingSceneBattle.get() : canvas->groupSceneTransition.get();
}

void SceneTransition::performSceneTransition(std::string scene, engine::LoadSceneMode loadSceneMode, bool withFade,
                                             float fadeInDuration, float stayDuration, float fadeOutDuration,
                                             std::function<void()> onSwitch) {
    if (!withFade) {
        loadScene(scene, loadSceneMode, onSwitch);
        return;
    }
    engine::CanvasGroup* overlay = overlayFor(scene);
    startFade(overlay, {fadeInDuration, stayDuration, fadeOutDuration},
              [scene, loadSceneMode, onSwitch] { loadScene(scene, loadSceneMode, onSwitch); });
}

void SceneTransition::performSceneTransition2(std::string scene, engine::LoadSceneMode loadSceneMode,
                                              std::function<void()> onSwitch) {
    performSceneTransition(std::move(scene), loadSceneMode, true, kDefaultFade.fadeIn, kDefaultFade.stay,
                           kDefaultFade.fadeOut, std::move(onSwitch));
}

void SceneTransition::backActiveToScene(std::string sceneActive, std::string sceneClear,
                                        std::function<void()> onSwitch, std::vector<std::string> /*rootNames*/) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    engine::CanvasGroup* overlay = canvas ? canvas->groupSceneTransition.get() : nullptr;
    startFade(overlay, kDefaultFade, [sceneActive, sceneClear, onSwitch] {
        engine::SceneManager::unloadSceneAsync(sceneClear);
        // Without the holder there is no list of the roots a battle hid; showing every root instead could
        // bring up ones the scene keeps hidden, so none is touched.
        if (IngameResourceHolder* holder = IngameResourceHolder::instance())
            activateRootObjectsOfScene(sceneActive, true, holder->rootName);
        else
            engine::Debug::logWarning("SceneTransition: no IngameResourceHolder; the roots of " + sceneActive +
                                      " stay as they are");
        changedActiveScene(sceneActive);
        if (onSwitch) onSwitch();
    });
}

void SceneTransition::activateRootObjectsOfScene(engine::Scene* scene, bool isActive) {
    if (!scene) return;
    for (engine::GameObject* root : scene->rootGameObjects()) root->setActive(isActive);
}

void SceneTransition::activateRootObjectsOfScene(std::string_view scene, bool isActive,
                                                 const std::vector<std::string>& rootNames) {
    engine::Scene* loaded = engine::SceneManager::getSceneByName(scene);
    if (!loaded) return;
    for (engine::GameObject* root : loaded->rootGameObjects())
        if (rootNames.empty() || std::find(rootNames.begin(), rootNames.end(), root->name()) != rootNames.end())
            root->setActive(isActive);
}

void SceneTransition::changedActiveScene(std::string_view sceneName) {
    engine::SceneManager::setActiveScene(engine::SceneManager::getSceneByName(sceneName));
}

}  // namespace game
