#pragma once
// The loading screen of the first scene: switches its objects on one every 0.1 s, fills the loading bar for
// the loading time (or until the store's items have loaded), then enters the lobby, or on the very first
// launch stage 1 of the game-play scene. Its canvas outlives the scene, covers the switch and fades away.
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"

namespace game {

class LoadingScene : public engine::Behaviour, public IEventListener<IapItemLoadedEvent> {
public:
    // An exact tenth: 0.1f lies above it and would cost a 120 fps clock a thirteenth frame.
    static constexpr double kObjectInterval = 0.1;
    static constexpr float kFadeOnFirstLaunch = 0.5f;
    static constexpr float kFadeOnDestroy = 0.3f;
    static constexpr std::string_view kConsentKey = "ConsentAgreed";

    engine::Ref<engine::CanvasGroup> rootCanvas;
    engine::Ref<engine::Slider> loadingBar;
    std::vector<engine::Ref<engine::GameObject>> objectsToLoad;
    bool isIapLoaded = false;

    static LoadingScene* instance();
    // 10 s on iOS, 5 s elsewhere.
    static float getLoadingTime();

    void enterGame();
    void consentAgreed();
    void consentDenied();
    void OnEvent(IapItemLoadedEvent newEvent) override;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void onDestroy() override;

private:
    static engine::Routine loadObjects(LoadingScene* self);
    void setBar(float value);
    void fadeRootCanvas(float duration, bool destroyAtEnd);
};

}  // namespace game
