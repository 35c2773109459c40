#pragma once
// One slot of the expedition team: the hero's figure, element and class icons and a grade shadow, or the
// empty look. Its remove button sends the hero out of the team.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace game {

class ItemNode;
struct HeroAsset;

class ILvHeroExpedition : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> previewContainer;
    engine::Ref<engine::Image> iconElemental;
    engine::Ref<engine::Image> iconProfession;
    engine::Ref<engine::Image> shadow;
    engine::Ref<ItemNode> nodeHeroEmpty;

    const HeroAsset* heroAsset() const { return heroAsset_; }
    int power() const { return power_; }
    engine::GameObject* heroPreview() const { return heroPreview_.get(); }

    // No hero: the empty slot.
    void setData(const HeroAsset* heroAsset, int power);
    ILvHeroExpedition& setOnRemoveListener(std::function<void()> action) {
        onRemoveAction_ = std::move(action);
        return *this;
    }
    void onClickButtonRemove();
    void onClickButtonShowInfo();

private:
    const HeroAsset* heroAsset_ = nullptr;
    int power_ = 0;
    engine::Ref<engine::GameObject> heroPreview_;
    std::function<void()> onRemoveAction_;
};

}  // namespace game
