#pragma once
// One daily quest row: progress, the stars it gives and its claim button.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/data/design/ProgressionAssets.h"
#include "src/data/timed/TimedRewardInfo.h"
#include "src/ui/widgets/SliderText.h"

namespace game {

class PanelQuest;

class ItemQuest : public engine::Behaviour {
public:
    static constexpr float kPunchScale = 1.05f;
    static constexpr float kPunchSeconds = 0.1f;

    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textDescription;
    engine::Ref<engine::Text> textAmount;
    engine::Ref<SliderText> progressBar;
    engine::Ref<engine::Button> buttonClaim;
    engine::Ref<engine::GameObject> markerDone;
    bool isClaimed = false;
    bool isReadyClaim = false;
    const QuestAsset* questAsset = nullptr;
    engine::Ref<PanelQuest> panelQuest;

    void setData(PanelQuest* panel, const QuestAsset& asset);
    void updateUi(std::optional<TimedRewardSnapshot> snapshot = std::nullopt);
    // Stars are added only when the counter really took the claim, so a second tap adds nothing.
    void onClickButtonClaim();
    void showEffectOnClick();
};

}  // namespace game
