#pragma once
// The healer: the whole party healed by 30 % or all of each hero's health, for run coins by the reached
// round. The heal applies once the window has closed, exactly once; the back key or a close buys nothing.
#include <vector>

#include "src/battle/units/ILvHealth.h"
#include "src/core/utils/ComponentTemplate.h"
#include "src/events/claims/ILvHealthHero.h"
#include "src/ui/popups/Popup.h"

namespace game {

class PopupHealth : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupHealth";
    static constexpr std::string_view kTemplateName = "PopupHealth";

    // Set by the template builder.
    std::vector<ButtonText*> listButtonSelectHp;
    std::vector<ILvHealth*> listIlvHealth;
    engine::Transform* layoutHero = nullptr;
    ComponentTemplate<ILvHealthHero> iLvHealthHero;  // a party row
    std::vector<float> listHealPercent{0.3f, 1.0f};

    void setData();
    void onClickButtonSelectHp(int index);
    int pendingPurchase() const { return pending_; }
    bool isSetUp() const { return isSetUp_; }

    void Open() override;
    void onPopupAction(PopupAction action) override;

private:
    bool isSetUp_ = false;
    int pending_ = -1;
};

}  // namespace game
