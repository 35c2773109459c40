#pragma once
// One hole of the run's bonus-card bar: empty or holding one card. A tap opens the card's popup, but only
// while the die waits for a roll.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"

namespace game {

struct BonusCardAsset;

class IlvHoleItem : public engine::Behaviour, public IEventListener<OnRollingDice> {
public:
    engine::Ref<engine::Image> imageCard;

    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnRollingDice e) override { canInteract_ = e.isRolling; }

    // Null clears the hole.
    void setData(const BonusCardAsset* bonusCardAsset);
    void onClick();

    const BonusCardAsset* bonusCardAsset() const { return bonusCardAsset_; }
    bool isEmpty() const { return bonusCardAsset_ == nullptr; }
    bool canInteract() const { return canInteract_; }

private:
    const BonusCardAsset* bonusCardAsset_ = nullptr;
    bool canInteract_ = false;
};

}  // namespace game
