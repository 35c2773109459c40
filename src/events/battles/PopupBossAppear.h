#pragma once
// The boss arrival banner. Its animations stand still while the run is paused and go on from where they
// stood when it resumes; the back key leaves it alone, and its last animation closes it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/ui/popups/Popup.h"

namespace game {

class PopupBossAppear : public Popup, public IEventListener<OnGameplayPauseEvent> {
public:
    static constexpr std::string_view kCacheKey = "game::PopupBossAppear";
    static constexpr std::string_view kTemplateName = "PopupBossAppear";

    engine::Ref<engine::Text> textTitle;
    std::vector<engine::Ref<engine::TweenAnimation>> listTween;

    void setData(const std::string& title);
    void onEnable() override;
    void onDisable() override;
    bool onBackPress() override { return false; }
    void OnEvent(OnGameplayPauseEvent e) override;

    void pauseTweens();
    void playTweens();

private:
    // Only what was running when the pause came is resumed: a finished animation is not played again.
    std::vector<engine::Ref<engine::TweenAnimation>> paused_;
};

}  // namespace game
