/*
 * Runs scene switches as one coroutine that covers the screen, makes the switch and uncovers it.
 * The public entry points choose the overlay and pack the switch into a callback, then start the
 * routine on the start-up object; without that object the callback's work is done directly, with
 * no fade. Loading a scene and returning from one on top share this path and differ in what they
 * do at full cover. The overlay's alpha and active flag are shared by the fades that use it.
 */
#include "src/board/run/SceneTransition.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Debug.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "src/board/run/IngameResourceHolder.h"
#include "src/core/services/StartupState.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {
namespace {

constexpr float kFadeIn = 0.5f;
constexpr float kStay = 0.5f;
constexpr float kFadeOut = 0.3f;

void setCover(engine::CanvasGroup* overlay, float alpha) { overlay->setAlpha(std::clamp(alpha, 0.0f, 1.0f)); }

// With no fade this runs inside the caller's own call, so onSwitch has finished by the time that
// call returns.
void loadScene(const std::string& scene, engine::LoadSceneMode mode, const std::function<void()>& onSwitch) {
    if (onSwitch) onSwitch();
    engine::SceneManager::loadSceneAsync(scene, mode);
}

// Fades the overlay in, calls atCover at full cover, stays, fades out and switches the overlay off. The
// overlay is a weak handle: if the global canvas goes, the fade ends and only the switch itself is done.
engine::Routine coverAround(engine::Ref<engine::CanvasGroup> overlay, float fadeIn, float stay, float fadeOut,
                            std::function<void()> atCover) {
    // Alpha is cleared before the object is activated, so an overlay left opaque by an earlier
    // fade doesn't flash. As last sibling it is drawn over the other children of its parent.
    if (engine::CanvasGroup* o = overlay.get()) {
        o->setAlpha(0);
        o->transform()->setAsLastSibling();
        o->gameObject()->setActive(true);
    }
    float timer = 0;
    // Time is added before the alpha is set: with fadeIn 0.5 and frames of 0.2 s the timer reads
    // 0.2, 0.4, 0.6 and the alpha 0.4, 0.8, then 1 after clamping. A duration of zero skips the
    // loop, and with it the division.
    while (timer < fadeIn) {
        timer += engine::Time::deltaTime();
        engine::CanvasGroup* o = overlay.get();
        // Leaves the loop, not the routine, because the switch below must still happen without an
        // overlay.
        if (!o) break;
        setCover(o, timer / fadeIn);
        co_await engine::nextFrame();
    }
    // Needed when fadeIn is zero: the loop has not run and the alpha is still 0.
    if (engine::CanvasGroup* o = overlay.get()) o->setAlpha(1);
    // A failed switch (an unknown scene, a throwing onSwitch) must not leave the screen covered for ever.
    try {
        if (atCover) atCover();
    } catch (...) {
        engine::Debug::logException(std::current_exception());
    }
    co_await engine::seconds(stay);
    timer = fadeOut;
    // Counts down, so the alpha falls with the timer: with fadeOut 0.3 and frames of 0.2 s it goes
    // to about 0.33, then to 0 after clamping.
    while (timer > 0) {
        timer -= engine::Time::deltaTime();
        engine::CanvasGroup* o = overlay.get();
        // The switch is already done here, so without an overlay there is nothing left to do.
        if (!o) co_return;
        setCover(o, timer / fadeOut);
        co_await engine::nextFrame();
    }
    // Switched off as an object, not just left transparent, so it is no longer an active part of
    // the canvas.
    if (engine::CanvasGroup* o = overlay.get()) o->gameObject()->setActive(false);
}

// The start-up object, when it can carry a routine across the switch.
StartupState* fadeHost() {
    // An inactive or disabled host counts as none, and the callers then switch without a fade.
    StartupState* host = StartupState::instance();
    if (host && host->isActiveAndEnabled()) return host;
    engine::Debug::logError("SceneTransition: no start-up object to run the fade on; switching without it");
    return nullptr;
}

}  // namespace

engine::CanvasGroup* SceneTransition::overlayFor(std::string_view scene) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    // A null overlay is accepted by coverAround, which then makes the switch without waiting for a
    // fade in.
    if (!canvas) return nullptr;
    return scene == SCENE_BATTLE ? canvas->loadingSceneBattle.get() : canvas->groupSceneTransition.get();
}

engine::Routine SceneTransition::switchScene(std::string scene, engine::LoadSceneMode loadSceneMode,
                                             float fadeInDuration, float stayDuration, float fadeOutDuration,
                                             std::function<void()> onSwitch) {
    // This function is not itself a coroutine, so the overlay is chosen at the call, not when the
    // routine first runs. The lambda copies its arguments because it runs after this call has
    // returned.
    engine::CanvasGroup* overlay = overlayFor(scene);
    return coverAround(overlay, fadeInDuration, stayDuration, fadeOutDuration,
                       [scene, loadSceneMode, onSwitch] { loadScene(scene, loadSceneMode, onSwitch); });
}

engine::Routine SceneTransition::fadeTransition(float fadeIn, float stay, float fadeOut,
                                                std::function<void()> onSwitch) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    engine::CanvasGroup* overlay = canvas ? canvas->groupSceneTransition.get() : nullptr;
    return coverAround(overlay, fadeIn, stay, fadeOut, std::move(onSwitch));
}

void SceneTransition::performSceneTransition(std::string scene, engine::LoadSceneMode loadSceneMode, bool withFade,
                                             float fadeInDuration, float stayDuration, float fadeOutDuration,
                                             std::function<void()> onSwitch) {
    // The host is looked up only when a fade is wanted, so a plain switch logs no error about a
    // missing one.
    StartupState* host = withFade ? fadeHost() : nullptr;
    if (!host) {
        loadScene(scene, loadSceneMode, onSwitch);
        return;
    }
    host->startRoutine(switchScene(std::move(scene), loadSceneMode, fadeInDuration, stayDuration, fadeOutDuration,
                                   std::move(onSwitch)));
}

void SceneTransition::performSceneTransition2(std::string scene, engine::LoadSceneMode loadSceneMode,
                                              std::function<void()> onSwitch) {
    performSceneTransition(std::move(scene), loadSceneMode, true, kFadeIn, kStay, kFadeOut, std::move(onSwitch));
}

void SceneTransition::backActiveToScene(std::string sceneActive, std::string sceneClear,
                                        std::function<void()> onSwitch, std::vector<std::string> /*rootNames*/) {
    // Holds copies, since it may run long after this call returns. onSwitch comes last and so
    // finds the roots shown and the active scene changed. An empty rootName in the holder shows
    // every root, by the rule of activateRootObjectsOfScene.
    auto atCover = [sceneActive, sceneClear, onSwitch] {
        engine::SceneManager::unloadSceneAsync(sceneClear);
        // Without the holder there is no list of the roots a battle hid; showing every root instead could
        // bring up ones the scene keeps hidden, so none is touched. Only the board's battle hides roots by that
        // list; a dungeon's way back shows the lobby itself.
        if (IngameResourceHolder* holder = IngameResourceHolder::instance())
            activateRootObjectsOfScene(sceneActive, true, holder->rootName);
        else if (sceneClear == SCENE_BATTLE)
            engine::Debug::logWarning("SceneTransition: no IngameResourceHolder; the roots of " + sceneActive +
                                      " stay as they are");
        changedActiveScene(sceneActive);
        if (onSwitch) onSwitch();
    };
    StartupState* host = fadeHost();
    if (!host) {
        atCover();
        return;
    }
    host->startRoutine(fadeTransition(kFadeIn, kStay, kFadeOut, std::move(atCover)));
}

void SceneTransition::activateRootObjectsOfScene(engine::Scene* scene, bool isActive) {
    if (!scene) return;
    for (engine::GameObject* root : scene->rootGameObjects()) root->setActive(isActive);
}

void SceneTransition::activateRootObjectsOfScene(std::string_view scene, bool isActive,
                                                 const std::vector<std::string>& rootNames) {
    engine::Scene* loaded = engine::SceneManager::getSceneByName(scene);
    // A scene that can't be found is left alone without an error.
    if (!loaded) return;
    for (engine::GameObject* root : loaded->rootGameObjects())
        if (rootNames.empty() || std::find(rootNames.begin(), rootNames.end(), root->name()) != rootNames.end())
            root->setActive(isActive);
}

void SceneTransition::changedActiveScene(std::string_view sceneName) {
    engine::SceneManager::setActiveScene(engine::SceneManager::getSceneByName(sceneName));
}

}  // namespace game
