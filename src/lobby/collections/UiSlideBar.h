#pragma once
// A bar of buttons that slides out of view by its own height and back: one button toggles it, another only
// collapses it. The height is measured once, when it starts.
#include "engine/core/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace game {

class UiSlideBar : public engine::Behaviour {
public:
    static constexpr float kSlideSeconds = 0.3f;

    engine::RectTransform* layoutButton = nullptr;
    float collapsedOffset = 0;
    bool isCollapsed = false;

    void start() override;
    void onClickButtonSlideBar();
    void onClickButtonCollapse() { collapse(); }
    void collapse();
    void expand();
};

}  // namespace game
