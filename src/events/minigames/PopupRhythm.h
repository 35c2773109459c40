#pragma once
// The rhythm prototype. It has no scoring yet and no opener: start hides six random points, the first
// press sends the line to the end of its path in 2 s.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Text.h"
#include "src/events/minigames/Line.h"
#include "src/ui/popups/Popup.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class PopupRhythm : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupRhythm";
    static constexpr std::string_view kTemplateName = "PopupRhythm";
    static constexpr int kHiddenPoints = 6;
    static constexpr float kLineSeconds = 2.0f;

    std::vector<engine::Ref<engine::GameObject>> listPointInHand;
    engine::Ref<engine::GameObject> pointEndLine;
    int score = 0;
    engine::Ref<engine::Text> textScore;
    engine::Ref<Line> line;
    engine::Ref<engine::BoxCollider2D> boxColliderLine;
    engine::Ref<ItemNode> buttonPress;
    bool isMoving = false;

    void onClickStart();
    void onClickPress();
};

}  // namespace game
