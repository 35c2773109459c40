#pragma once
// The boss world's attempt window: the boss's hp left (it keeps the damage of earlier attempts), and the
// battle button, which spends a ticket and hands over to a 120 s fight against the boss alone.
#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/ui/popups/Popup.h"
#include "src/ui/widgets/ButtonText.h"

namespace game {

class PopupBattleBossWorld : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupBattleBossWorld";
    static constexpr std::string_view kTemplateName = "PopupBattleBossWorld";
    static constexpr int kTimeBattle = 120;

    engine::Ref<engine::Slider> hpBar;
    engine::Ref<engine::Text> currentHp;
    engine::Ref<engine::Transform> enemyContainer;
    engine::Ref<ButtonText> buttonBattle;
    int bossId = 0;

    void start() override;
    void setData(int id, std::function<void()> callBack);
    void onClick();
    void onPopupAction(PopupAction action) override;
    bool onBackPress() override { return false; }

private:
    void showBoss();
    std::function<void()> callback;
    bool attacked_ = false;
};

}  // namespace game
