#pragma once
// The flying card of a hero joining the party: its face, and as many stars as the run's hero of that kind has.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/battle/presentation/VfxReward.h"

namespace game {

struct HeroAsset;

class VfxHeroCard : public VfxReward {
public:
    // Set by the scene.
    engine::Ref<engine::Image> imageFrame;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> elemental;
    engine::Ref<engine::Image> profession;
    engine::Ref<engine::Text> textName;
    std::vector<engine::Image*> listStar;

    // An id without a hero leaves the card as it was.
    void setData(int id) override;

    const HeroAsset* heroAsset() const { return heroAsset_; }
    int stars() const { return stars_; }

private:
    const HeroAsset* heroAsset_ = nullptr;
    int stars_ = 1;
};

}  // namespace game
