#pragma once
// One grave of the revival window: a hero fallen in a won battle, greyed, with a revive button priced in
// run diamonds by its grade that follows the balance while the hero lies there. Revived, the hero stands up
// at full health, rejoins the party, and the row stays done.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "src/board/player/RHero.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/ui/widgets/ButtonText.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class ILvReviveHero : public engine::Behaviour, public IEventListener<UpdateUiInGameDiamond> {
public:
    // Set by the template builder.
    engine::Image* heroPreview = nullptr;
    ButtonText* buttonRevive = nullptr;
    ItemNode* nodeGrave = nullptr;
    engine::Transform* heroContainer = nullptr;

    void setData(std::shared_ptr<RHero> hero);
    void onClickButton();
    void setInteractable(bool interactable) {
        if (buttonRevive) buttonRevive->setInteractable(interactable);
    }

    int price() const;
    bool isRevived() const { return revived_; }
    const HeroAsset* heroAsset() const { return heroAsset_; }

    void onEnable() override;
    void onDisable() override;
    void OnEvent(UpdateUiInGameDiamond) override { refresh(); }

private:
    void refresh();

    std::shared_ptr<RHero> hero_;
    const HeroAsset* heroAsset_ = nullptr;
    bool revived_ = false;
};

}  // namespace game
