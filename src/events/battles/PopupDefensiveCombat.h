#pragma once
// The Defense tile's window: the party holds out 45 s against endless waves. It only hands over to the
// battle; the battle controller brings the party back to the board.
#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/popups/Popup.h"
#include "src/ui/widgets/ButtonText.h"

namespace game {

class PopupDefensiveCombat : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupDefensiveCombat";
    static constexpr std::string_view kTemplateName = "PopupDefensiveCombat";
    static constexpr int TIME_BATTLE = 45;

    engine::Ref<engine::Text> textTimeBattle;
    engine::Ref<ButtonText> buttonAttack;

    void start() override { writeTime(); }
    void setData(std::function<void()> callback_);
    void onClick();
    void onPopupAction(PopupAction action) override;
    bool onBackPress() override { return false; }

private:
    void writeTime();
    std::function<void()> callback;
    bool attacked_ = false;
};

}  // namespace game
