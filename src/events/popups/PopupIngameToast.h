#pragma once
// The run's toast window: shows its message for kShowSeconds of scaled time, then fades away. A new message
// while it is up replaces the old one and starts the count again. The back key does nothing.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/popups/Popup.h"

namespace game {

class PopupIngameToast : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupIngameToast";
    static constexpr std::string_view kTemplateName = "PopupIngameToast";
    static constexpr float kShowSeconds = 1.5f;

    engine::Ref<engine::Text> textContent;

    void setData(const std::string& message);
    void Open() override;
    bool onBackPress() override { return false; }

private:
    void closeAfterShow();

    engine::RoutineHandle timer_;
};

}  // namespace game
