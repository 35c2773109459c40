#pragma once
// The run's pause window: the run stands still from the window's start until it has closed; the resume
// button and the back key close it.
#include <string_view>

#include "engine/core/Ref.h"
#include "src/ui/popups/Popup.h"

namespace game {

class GcQuorl;

class PopupGamePaused : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupGamePaused";
    static constexpr std::string_view kTemplateName = "PopupGamePaused";

    void onClickButtonResume() { Close(); }

    void Open() override;
    void onPopupAction(PopupAction action) override;

private:
    // Only a pause this window made is lifted when it closes.
    engine::Ref<GcQuorl> pausedRun_;
};

}  // namespace game
