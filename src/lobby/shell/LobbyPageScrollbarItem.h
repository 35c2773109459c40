#pragma once
// One button of the lobby's page bar: a tap on a locked page shows its guide instead. The focused button
// grows, lights its effect and label, and with the extended bar takes two slots.
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class LobbyPageScrollbarItem : public engine::Behaviour {
public:
    static constexpr float kTweenTime = 0.3f;
    static constexpr const char* kActiveParameter = "Active";
    static constexpr float kFocusedScale = 1.25f;
    static constexpr engine::Color unfocusLabelColor{188.0f / 255, 188.0f / 255, 188.0f / 255, 1};

    engine::Button* buttonClick = nullptr;
    engine::Animator* animator = nullptr;
    engine::GameObject* fx = nullptr;
    engine::GameObject* iconLocked = nullptr;
    engine::Transform* scaler = nullptr;
    engine::Text* textPageLabel = nullptr;
    engine::Color focusLabelColor = engine::Color::white();
    int pageIndex = 0;
    engine::RectTransform* rectTransform = nullptr;
    std::function<bool(int)> pageUnlockedChecker;
    std::function<void(int)> callbackGuideWhileLocked;

    void init(int page, std::function<bool(int)> checker, std::function<void(int)> guide);
    void AddButtonClick(std::function<void(int)> onClick);
    void focus();
    void unfocus();
    void reAlignOnMainPageChanged(int mainPage);

private:
    // Slots are counted from the bar's left edge; the bar's origin is its centre.
    void moveToSlot(float slot, float duration);
    void alignToMainPage(int mainPage, float duration);
    static float slotWidth();
    static bool extended();
};

}  // namespace game
