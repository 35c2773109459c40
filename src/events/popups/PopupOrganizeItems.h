#pragma once
// A new bonus card arrived with every hole taken: the player discards one held card, whose hole the new
// card then flies into, or lets the new card go.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/ui/popups/Popup.h"

namespace game {

class BonusCardAsset;

class PopupOrganizeItems : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupOrganizeItems";
    static constexpr std::string_view kTemplateName = "PopupOrganizeItems";

    // One cell per hole, in hole order, then the incoming card's, last.
    std::vector<engine::Ref<engine::Image>> listIlvBonusCard;

    void setData(const BonusCardAsset* bonusCardReplace_, std::function<void()> action);
    void onClickDiscard(int index);
    void onClickDiscardReplace();
    void onPopupAction(PopupAction) override {}

    const BonusCardAsset* bonusCardReplace() const { return bonusCardReplace_; }

private:
    const BonusCardAsset* bonusCardReplace_ = nullptr;
    std::function<void()> onFinished;
    bool decided_ = false;
};

}  // namespace game
