#pragma once
// A world with the global canvas (toast, popup root, back-key handler), a scene canvas with its blocker, and
// the game's templates and texts; popups of test classes are registered by the tests themselves.
#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/resources/Template.h"
#include "engine/resources/TextTable.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/RectTransform.h"
#include "src/scenes/SceneKit.h"
#include "src/scenes/Scenes.h"
#include "engine/ui/Button.h"
#include "src/events/claims/PopupClaimHeroAtStart.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/CanvasLocal.h"
#include "src/ui/popups/Popup.h"

namespace game::testing {

// Records every step a popup hears, from its listener and from its own hook, with the frame it came in.
struct StepLog {
    std::vector<std::string> entries;
    void add(std::string what, long frame) { entries.push_back(what + "@" + std::to_string(frame)); }
};

inline const char* nameOf(PopupAction action) {
    switch (action) {
        case PopupAction::None: return "None";
        case PopupAction::PreOpen: return "PreOpen";
        case PopupAction::Opened: return "Opened";
        case PopupAction::PreClose: return "PreClose";
        case PopupAction::Closed: return "Closed";
    }
    return "?";
}

class PopupFixture : public engine::testing::EngineFixture {
protected:
    PopupFixture() {
        engine::Screen::setSize(1080, 1920);
        engine::Texts::load(engine::Texts::defaultFile());
        registerScenes();
        global = scenekit::buildCanvasGlobal()->getComponent<CanvasGlobal>();
        local = scenekit::localCanvas("SceneCanvas", 0)->getComponent<CanvasLocal>();
        step();
    }

    // Registers a template for popup class P under path, with its fields set by configure.
    template <class P, class Configure>
    static void addPopupTemplate(const std::string& path, const std::string& name, Configure configure) {
        engine::Templates::add(path, [name, configure] {
            engine::GameObject* go = engine::GameObject::createUi(name);
            go->rectTransform()->setSizeDelta({600, 400});
            configure(go->addComponent<P>());
            return go;
        });
    }

    long frame() const { return frames_; }
    // A first run opens with the pick of its start heroes: claim them so the board takes taps.
    void claimStartHeroes() {
        // The pick's opening plays before its buttons come.
        const int frames = static_cast<int>((PopupClaimHeroAtStart::kIntroSeconds + 2) / backend().frameTime());
        for (int i = 0; i < frames; ++i) {
            CanvasGlobal* canvas = CanvasGlobal::instance();
            engine::GameObject* claim = engine::GameObject::find("ButtonClaim");
            if (canvas && canvas->isAlreadyShown<PopupClaimHeroAtStart>() && claim && claim->activeInHierarchy()) {
                claim->getComponent<engine::Button>()->onClick.invoke();
                stepSeconds(1.5);
                return;
            }
            step();
        }
    }
    void stepFrames(int n) {
        for (int i = 0; i < n; ++i) {
            step();
            ++frames_;
        }
    }
    bool blockerOn() const { return local->raycastBlocker && local->raycastBlocker->activeSelf(); }

    CanvasGlobal* global = nullptr;
    CanvasLocal* local = nullptr;

private:
    long frames_ = 0;
};

}  // namespace game::testing
