#pragma once
// One wave bonus in a preview row, with how many of it there are.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

struct WaveBonusAsset;

class ILvUpgradedSkillPreview : public engine::Behaviour {
public:
    // Set by the template.
    engine::Ref<engine::Text> textCount;
    engine::Ref<engine::Image> icon;

    const WaveBonusAsset* upgradeAsset() const { return upgradeAsset_; }
    void setUpgradeAsset(const WaveBonusAsset* asset) { upgradeAsset_ = asset; }
    void setCount(int count);

private:
    const WaveBonusAsset* upgradeAsset_ = nullptr;
};

}  // namespace game
