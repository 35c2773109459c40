#pragma once
// A hole on an empty tile: its content is drawn when the window opens, one dig shows it, and 1.5 s of run
// time later the window closes and the content takes effect. Closed while the content shows, it still
// takes effect, once.
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/battle/presentation/MetaShowVfxReward.h"
#include "src/events/minigames/MiniGamePopup.h"

namespace game {

class PopupDig : public MiniGamePopup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupDig";
    static constexpr std::string_view kTemplateName = "PopupDig";
    static PopupDig* show();
    static constexpr float PERCENT_HP_LOSS_BY_TRAP = 0.3f;
    static constexpr float kShowSeconds = 0.2f;
    static constexpr float kTrapCloseSeconds = 0.2f;
    static constexpr float kCloseSeconds = 1.5f;
    static constexpr float kRewardHeight = 103.0f;

    engine::Ref<engine::GameObject> GroupHole;
    engine::Ref<engine::GameObject> talk;
    engine::Ref<engine::Image> reward;
    engine::Ref<engine::Button> buttonRelease;
    engine::Ref<engine::Button> buttonInvistigate;
    engine::Ref<engine::Text> textDescription;
    std::map<TypeReward, std::string> mapRewardImage;  // picture paths
    std::string trapClose;
    TypeReward rewardType = TypeReward::Skeleton;
    int amount = 0;

    // The content for a uniform draw v in [0, 1].
    static TypeReward contentOf(float v);
    // Draws the content and its amount.
    void setData();
    // The dig.
    void onClick();
    void onPopupAction(PopupAction action) override;
    std::string description() const;
    bool hasDug() const { return dug_; }

private:
    void setUpWithoutData() override { setData(); }
    void onClosed() override;
    void claimReward();
    void lockButtons();

    bool dug_ = false;
    bool claimed_ = false;
};

}  // namespace game
