#pragma once
// One magic card offered before a boss-hunt battle: it opens, grows its select button, and once chosen
// flies into the inventory (or, not chosen, shrinks away). The button reacts once, and only after the card
// has opened.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/battle/hud/ILvMagicCard.h"

namespace game {

class ILvSelectMagicCard : public engine::Behaviour {
public:
    static constexpr float kFlightSeconds = 0.6f;
    static constexpr float kJumpHeight = 400;

    engine::Ref<ILvMagicCard> magicCardItem;
    engine::Ref<engine::GameObject> buttonSelect;
    engine::Ref<engine::GameObject> move;
    engine::Ref<engine::GameObject> jump;
    std::function<void()> onSelectedAction;

    void setData(const MagicCardBuffEntry& cardStarHolder, std::function<void()> onSelectedAction_);
    void resetView();
    void openMagicCardItem(std::function<void()> onComplete);
    void doScaleButtonSelect(float scale, std::function<void()> onComplete, float duration);
    void onClickButtonSelect();
    void onSelected(engine::Vector3 toPos, std::function<void()> callback, float duration);
    void moveTo(engine::Vector3 toPos, std::function<void()> callback);
    void onNotSelected(std::function<void()> callback, float duration);
    bool canSelect() const { return canSelect_; }

private:
    bool canSelect_ = false;
};

}  // namespace game
