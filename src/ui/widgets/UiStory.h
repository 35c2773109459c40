#pragma once
// One page of the story window: fades in, reveals its text, and offers its next button once the text is out.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RevealText.h"

namespace game {

class UiStory : public engine::Behaviour {
public:
    static constexpr float kShowSeconds = 0.5f;
    static constexpr float kHideSeconds = 0.3f;

    engine::Transform* anchorPoint = nullptr;
    engine::Transform* image = nullptr;
    engine::RevealText* text = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::GameObject* buttonNext = nullptr;

    void show();
    void onFadedInEntireText() {
        if (buttonNext) buttonNext->setActive(true);
    }
    void skipTextAnimation() {
        if (text) text->skipToEnd();
        onFadedInEntireText();
    }
    // Stops taking touches at once, before the fade ends.
    void hide();
};

}  // namespace game
