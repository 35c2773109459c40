#pragma once
// The story: its pages one after another, each fading in and offering its next button once its text is out;
// after the last page the start button enters stage 1. The back key does not close it.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/ui/popups/Popup.h"
#include "src/ui/widgets/UiStory.h"

namespace game {

class PopupStory : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupStory";
    static constexpr std::string_view kTemplateName = "PopupStory";

    engine::Ref<engine::GameObject> buttonStart;
    engine::Ref<engine::Transform> container;
    std::vector<engine::Ref<UiStory>> listUiStory;
    int storyIndex = 0;

    void awake() override;
    void onClickButtonNextStory();
    void onClickButtonStart();
    bool onBackPress() override { return false; }
};

}  // namespace game
