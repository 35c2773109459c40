#pragma once
// A popup that writes every step it hears, and every step its listener hears, into a shared log.
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "tests/ui/PopupFixture.h"

namespace game::testing {

class RecordingPopup : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::testing::RecordingPopup";
    static constexpr std::string_view kTemplateName = "RecordingPopup";

    std::shared_ptr<StepLog> log;
    const long* frame = nullptr;

    void onPopupAction(PopupAction action) override {
        if (log) log->add(std::string("hook ") + nameOf(action), *frame);
    }
    // The listener the tests hand over.
    void listen() {
        auto shared = log;
        const long* at = frame;
        setPopupListener([shared, at](PopupAction action) { shared->add(nameOf(action), *at); });
    }
};

// A popup refusing the back key, as result and reward windows do.
class StubbornPopup : public RecordingPopup {
public:
    bool onBackPress() override { return false; }
};

inline void addOpenCloseStates(engine::GameObject* go) {
    engine::AnimatorController states;
    states.states.push_back({std::string(Popup::kOpenState), engine::AnimationClip("open", 0.3f), false, 1});
    states.states.push_back({std::string(Popup::kCloseState), engine::AnimationClip("close", 0.3f), false, 1});
    go->addComponent<engine::Animator>()->setController(states);
}

}  // namespace game::testing
