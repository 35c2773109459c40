#pragma once
// The boss-bonus flash: its background runs once round the colour wheel, fades out, and the popup closes
// itself. It keeps pace with the game speed: at speed 2 it is over in half the time.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/popups/Popup.h"

namespace game {

class PopupGzBossBonus : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupGzBossBonus";
    static constexpr std::string_view kTemplateName = "PopupGzBossBonus";
    static constexpr float kBaseSeconds = 2.0f;

    engine::Ref<engine::Text> textRewardDiamond;
    engine::Ref<engine::Text> textRewardGold;
    engine::Ref<engine::Image> coloringBg;

    void start() override { runEffect(); }
    void runEffect();
    // The flash's time unit at the current game speed.
    static float unitSeconds();

private:
    static engine::Routine closeAfter(engine::Ref<PopupGzBossBonus> self, double seconds);
};

}  // namespace game
