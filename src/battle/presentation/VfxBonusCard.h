#pragma once
// The flying card of a bonus card on its way to a hole of the bar: icon, name and effect.
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/battle/presentation/VfxReward.h"

namespace game {

struct BonusCardAsset;

class VfxBonusCard : public VfxReward {
public:
    // Set by the scene.
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textDescription;

    // id is the asset's own id; one without a card leaves the card as it was.
    void setData(int id) override;

    const BonusCardAsset* cardAsset() const { return cardAsset_; }

private:
    const BonusCardAsset* cardAsset_ = nullptr;
};

}  // namespace game
