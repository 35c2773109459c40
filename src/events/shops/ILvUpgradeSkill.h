#pragma once
// One talent offer of the talent pick. A pick costs run coins and stops the item taking touches; it
// applies no talent.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class PopupUpgradeSkill;
struct HeroTalentAsset;

class ILvUpgradeSkill : public engine::Behaviour {
public:
    static constexpr int kPickCoins = 15;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<PopupUpgradeSkill> popup;

    void setTalent(const HeroTalentAsset* asset);
    void onClick();
    void stopTweens();

    const HeroTalentAsset* heroTalentAsset() const { return heroTalentAsset_; }
    bool isClaimed() const { return isClaimed_; }

private:
    const HeroTalentAsset* heroTalentAsset_ = nullptr;
    bool isClaimed_ = false;
};

}  // namespace game
