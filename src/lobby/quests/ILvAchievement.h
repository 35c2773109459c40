#pragma once
// One achievement row: the target of its current level, progress towards it and the claim.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/data/design/ProgressionAssets.h"
#include "src/ui/widgets/SliderText.h"

namespace game {

class ILvAchievement : public engine::Behaviour {
public:
    static constexpr float kPunchScale = 1.05f;
    static constexpr float kPunchSeconds = 0.2f;

    engine::Ref<engine::Transform> rewardContainer;
    engine::Ref<engine::Text> textDescription;
    engine::Ref<SliderText> progressBar;
    engine::Ref<engine::Button> buttonClaim;
    engine::Ref<engine::GameObject> markerDone;
    bool isReadyClaim = false;
    bool isReachedMaxLevel = false;
    const AchievementAsset* achievementAsset = nullptr;

    void setData(const AchievementAsset& asset);
    void updateUi();
    // Taken once per reward window: further taps wait until it has closed, then the row is read afresh.
    void onClickButtonClaim();
    void showEffectOnClick();
    bool isClaimPending() const { return claimPending_; }

private:
    bool claimPending_ = false;
};

}  // namespace game
