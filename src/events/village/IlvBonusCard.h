#pragma once
// One cell of the general store: a bonus card's icon, name and value text.
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

struct BonusCardAsset;

class IlvBonusCard : public engine::Behaviour {
public:
    // Set by the template builder.
    engine::Image* icon = nullptr;
    engine::Text* textName = nullptr;
    engine::Text* textDescription = nullptr;

    void setData(const BonusCardAsset* bonusCardAsset);
    const BonusCardAsset* bonusCardAsset() const { return bonusCardAsset_; }

private:
    const BonusCardAsset* bonusCardAsset_ = nullptr;
};

}  // namespace game
