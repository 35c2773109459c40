#pragma once
// The patrol's bonus panel, opened over the patrol window: what each membership adds while it runs, and a
// way to the memberships window.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/popups/Popup.h"

namespace game {

class PanelBonusReward : public Popup {
public:
    static constexpr const char* kActiveFormat = "patrol.bonus.active";
    static constexpr const char* kInactiveFormat = "patrol.bonus.inactive";

    // One line per membership, in the membership order.
    std::vector<engine::Ref<engine::Text>> listTextMembership;

    void init();
    void onClickButtonBonusReward();
    // Hides at once, without the window's closing sequence.
    void Close() override;
};

}  // namespace game
