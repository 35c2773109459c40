#pragma once
// The battle-loading card. It closes itself after kShowSeconds of scaled time, and only that close runs
// callback. The back key does nothing.
#include <functional>
#include <string_view>

#include "src/ui/popups/Popup.h"

namespace game {

class PopupLoadBattle : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupLoadBattle";
    static constexpr std::string_view kTemplateName = "PopupLoadBattle";
    static constexpr float kShowSeconds = 1.0f;

    std::function<void()> callback;

    void setData(std::function<void()> callback_) { callback = std::move(callback_); }
    void Open() override;
    bool onBackPress() override { return false; }
};

}  // namespace game
