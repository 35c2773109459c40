#pragma once
// One hole of the run's bonus-card bar: empty, or holding one card whose icon it shows.
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"

namespace game {

struct BonusCardAsset;

class IlvHoleItem : public engine::Behaviour {
public:
    engine::Image* imageCard = nullptr;  // set by the template builder

    // None clears the hole.
    void setData(const BonusCardAsset* asset);
    const BonusCardAsset* bonusCardAsset() const { return bonusCardAsset_; }
    bool isEmpty() const { return bonusCardAsset_ == nullptr; }

private:
    const BonusCardAsset* bonusCardAsset_ = nullptr;
};

}  // namespace game
