#pragma once
// One owned hero in the expedition list: portrait, element, class, grade frame and power, and a marker
// while the hero is in the expedition team. A tap asks to add the hero; removing is done from its slot.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"

namespace game {

struct HeroAsset;

class ILvHeroCardShorten : public engine::Behaviour, public IEventListener<OnToggleHeroicExplorerEvent> {
public:
    engine::Ref<engine::Image> heroPreview;
    engine::Ref<engine::Image> iconElemental;
    engine::Ref<engine::Image> iconProfession;
    engine::Ref<engine::Image> frameGrade;
    engine::Ref<engine::Text> textPower;
    engine::Ref<engine::GameObject> markerSelected;

    const HeroAsset* heroAsset() const { return heroAsset_; }
    int power() const { return power_; }
    bool isSelected() const { return isSelected_; }

    ILvHeroCardShorten& setData(const HeroAsset* heroAsset, int power);
    ILvHeroCardShorten& setSelectedCondition(std::function<bool()> condition);
    ILvHeroCardShorten& setOnSelectedListener(std::function<void()> action);
    ILvHeroCardShorten& activateMarkerSelected(bool isSelected);
    void onClickSelected();
    // Asked before a tap may select; true without one.
    bool canSelect() const { return !selectedCondition_ || selectedCondition_(); }

    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnToggleHeroicExplorerEvent e) override;

private:
    const HeroAsset* heroAsset_ = nullptr;
    int power_ = 0;
    bool isSelected_ = false;
    std::function<bool()> selectedCondition_;
    std::function<void()> onSelectedAction_;
};

}  // namespace game
