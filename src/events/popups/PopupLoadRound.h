#pragma once
// The round intro between the power wheel and the next round. It closes itself after kShowSeconds on the
// run's clock (which stands while the run is paused), and only that close runs callback: the next round
// loads after the intro, never during it. The back key does nothing.
#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "src/ui/popups/Popup.h"

namespace game {

class PopupLoadRound : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupLoadRound";
    static constexpr std::string_view kTemplateName = "PopupLoadRound";
    static constexpr float kShowSeconds = 2.0f;
    static constexpr int kHeroId = 1;
    static constexpr float kHeroScale = 1.25f;

    engine::Ref<engine::Transform> heroHolder;
    std::function<void()> callback;

    void setData(std::function<void()> callback_) { callback = std::move(callback_); }
    void Open() override;
    bool onBackPress() override { return false; }

private:
    void placeHero();
    void closeAfterShow();

    engine::Ref<engine::Image> hero_;
    unsigned showings_ = 0;
};

}  // namespace game
