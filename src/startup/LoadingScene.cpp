/*
 * One routine, started in start, switches the listed objects on, then fills the bar until time
 * runs out or OnEvent has set isIapLoaded, and finally calls enterGame. That method picks the next
 * scene and requests an asynchronous load. The canvas is kept across the switch, so its fade can
 * still run while this component is going away. All fades go through fadeRootCanvas, and the one
 * from onDestroy also removes the canvas object.
 */
#include "src/startup/LoadingScene.h"

#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "src/board/run/GameHelper.h"
#include "src/core/device/Device.h"
#include "src/core/events/EventRegister.h"
#include "src/core/registries/SingletonSlot.h"
#include "src/data/keys/PrefsArrayStore.h"
#include "src/board/run/SceneTransition.h"
#include "src/data/quests/QuestHelper.h"
#include "src/data/settings/GameSettings.h"

namespace game {
LoadingScene* LoadingScene::instance() { return SingletonSlot<LoadingScene>::instance(); }

float LoadingScene::getLoadingTime() { return engine::Application::isIOS() ? 10.0f : 5.0f; }

void LoadingScene::awake() {
    SingletonSlot<LoadingScene>::claim(this, SingletonRule::LastWins);
    // The root of the canvas's hierarchy is kept, parents included; without it the canvas would go
    // with the scene and the closing fade would have nothing to show.
    if (engine::CanvasGroup* canvas = rootCanvas.get())
        engine::Object::dontDestroyOnLoad(canvas->transform()->root()->gameObject());
}

void LoadingScene::onEnable() { EventRegister::StartEventListener<IapItemLoadedEvent>(this); }
void LoadingScene::onDisable() { EventRegister::StopEventListener<IapItemLoadedEvent>(this); }
void LoadingScene::OnEvent(IapItemLoadedEvent) { isIapLoaded = true; }

void LoadingScene::start() {
    startRoutine(loadObjects(this));
    setBar(0);
}

// The fade's callbacks hold the canvas and not this component, so it can finish after the
// component is gone.
void LoadingScene::onDestroy() { fadeRootCanvas(kFadeOnDestroy, true); }

engine::Routine LoadingScene::loadObjects(LoadingScene* self) {
    // An empty entry still costs its interval: three entries act at about 0, 0.1 and 0.2 s, and
    // the bar starts moving after 0.3 s.
    for (std::size_t i = 0; i < self->objectsToLoad.size(); ++i) {
        if (engine::GameObject* go = self->objectsToLoad[i].get()) go->setActive(true);
        co_await engine::seconds(kObjectInterval);
    }
    const float loadingTime = getLoadingTime();
    float timeLeft = loadingTime;
    co_await engine::nextFrame();
    for (;;) {
        timeLeft -= engine::Time::deltaTime();
        // With a loading time of 5 s and 3.75 s left, the bar stands at (5 - 3.75) / 5 = 0.25.
        self->setBar((loadingTime - timeLeft) / loadingTime);
        // The item event may arrive while objects are still being switched on; the flag stays set,
        // so this loop then ends on its first pass.
        if (timeLeft < 0 || self->isIapLoaded) {
            // An early end would otherwise leave the bar part-filled, and a late frame slightly
            // past 1.
            self->setBar(1);
            self->enterGame();
            co_return;
        }
        co_await engine::nextFrame();
    }
}

void LoadingScene::setBar(float value) {
    if (engine::Slider* bar = loadingBar.get()) bar->setValue(value);
}

void LoadingScene::enterGame() {
    Device::setScreenOrientation(Device::designOrientation);
    if (GameSettings::hasPresentedTutorial()) {
        engine::Debug::log("loading: entering the lobby");
        engine::SceneManager::loadSceneAsync(SceneTransition::SCENE_LOBBY);
        return;
    }
    // Marked before the stage loads, so a later call takes the lobby branch whether or not the
    // tutorial was finished.
    GameSettings::setPresentedTutorial();
    GameHelper::setStageId(1);
    QuestHelper::onEnterGame(1);
    engine::Debug::log("loading: first launch, entering stage 1");
    engine::SceneManager::loadSceneAsync(SceneTransition::SCENE_GAME_PLAY);
    // The canvas object is left in place here; onDestroy's fade takes over and removes it.
    fadeRootCanvas(kFadeOnFirstLaunch, false);
}

// One fade at a time: a new one replaces the running one from the current alpha, so the first launch's
// 0.5 s fade and the 0.3 s fade of the scene's end never drive the canvas together. Linked to the canvas,
// the fade dies with it.
void LoadingScene::fadeRootCanvas(float duration, bool destroyAtEnd) {
    engine::CanvasGroup* canvas = rootCanvas.get();
    if (!canvas) return;
    engine::Tweens::kill(canvas);
    engine::Ref<engine::CanvasGroup> target(canvas);
    engine::Tween fade = engine::Tweens::to([target] { return target ? target->alpha() : 0.0f; },
                                            [target](float a) {
                                                if (target) target->setAlpha(a);
                                            },
                                            0.0f, duration)
                             .setTarget(engine::Ref<engine::Object>(canvas))
                             .setLink(canvas->gameObject());
    if (destroyAtEnd)
        fade.onComplete([target] {
            if (target) engine::Object::destroy(target->gameObject());
        });
}

void LoadingScene::consentAgreed() {
    engine::PlayerPrefs::setInt(std::string(kConsentKey), 1);
    PrefsArrayStore::Save();
}

void LoadingScene::consentDenied() {
    // Stores 0 instead of leaving the key out, so a refusal differs from no answer yet.
    engine::PlayerPrefs::setInt(std::string(kConsentKey), 0);
    PrefsArrayStore::Save();
}

}  // namespace game
