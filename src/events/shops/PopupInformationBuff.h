#pragma once
// The elemental synergy information: one row per element, rows with a reached tier on top. The run stands
// still from the window's start until it has closed.
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "src/ui/popups/Popup.h"

namespace game {

class ILvInformationBuff;

class PopupInformationBuff : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupInformationBuff";
    static constexpr std::string_view kTemplateName = "PopupInformationBuff";

    std::vector<engine::Ref<ILvInformationBuff>> listILvBuff;

    void Open() override;
    void onPopupAction(PopupAction action) override;
};

}  // namespace game
