#pragma once
// Reward cards won in a run: the hero cards show, and one claim adds them all to the party (a full party
// goes through its farewell). The opener's action runs once, after the window has closed.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "src/board/player/RHero.h"
#include "src/ui/popups/Popup.h"

namespace game {

class PopupClaimCardReward : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupClaimCardReward";
    static constexpr std::string_view kTemplateName = "PopupClaimCardReward";
    static constexpr float kCardSize = 260.0f;

    engine::Ref<engine::GameObject> layout;
    engine::Ref<engine::Button> buttonClaim;

    void awake() override;
    void setData(std::vector<std::unique_ptr<RHero>> listHero, std::function<void()> callback);
    void onClickClaim();
    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction action) override;
    const std::vector<std::unique_ptr<RHero>>& heroes() const { return listHero_; }

private:
    std::vector<std::unique_ptr<RHero>> listHero_;
    std::vector<engine::Ref<engine::GameObject>> listHeroCard_;
    std::function<void()> callback_;
    bool claimed_ = false;
};

}  // namespace game
