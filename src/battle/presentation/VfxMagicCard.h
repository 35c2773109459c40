#pragma once
// The flying card of a magic card joining the inventory: its face, its effect at the level held, its stars.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/battle/presentation/VfxReward.h"

namespace game {

struct MagicCardAsset;

class VfxMagicCard : public VfxReward {
public:
    // Set by the scene.
    engine::Ref<engine::Image> imageFrame;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textContent;
    std::vector<engine::Image*> listStar;

    // An id without a card leaves the card as it was.
    void setData(int id) override;

    const MagicCardAsset* cardAsset() const { return cardAsset_; }
    int level() const { return level_; }

private:
    const MagicCardAsset* cardAsset_ = nullptr;
    int level_ = 1;
};

}  // namespace game
