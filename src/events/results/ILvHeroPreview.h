#pragma once
// One run hero as a cell: its figure, a star row, element and class icons, a grade shadow and an hp bar that
// follows the hero while the cell is enabled. The cell holds its hero weakly: a hero the run has let go
// reads absent, never a freed record.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"

namespace game {

class RHero;

class ILvHeroPreview : public engine::Behaviour, public IEventListener<OnHeroUpdateHpEvent> {
public:
    static constexpr float kStarFadeDelay = 0.2f;
    static constexpr float kStarFadeSeconds = 1.0f;
    static constexpr float kWinPunch = 0.15f;
    static constexpr float kWinPunchSeconds = 0.5f;
    static constexpr float kDieAlpha = 0.5f;
    static constexpr float kDieFadeSeconds = 0.6f;

    std::vector<engine::Ref<engine::Image>> listStar;
    engine::Ref<engine::Image> elemental;
    engine::Ref<engine::Image> profession;
    engine::Ref<engine::Image> shadow;
    engine::Ref<engine::Image> iconUp;
    engine::Ref<engine::Image> auraEvolution;
    engine::Ref<engine::Slider> hpBar;
    engine::Ref<engine::Transform> previewContainer;
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::GameObject> groupClass;
    engine::Ref<engine::GameObject> groupStar;

    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnHeroUpdateHpEvent e) override;

    ILvHeroPreview& setData(RHero* hero);
    ILvHeroPreview& fadeStar();
    ILvHeroPreview& activateContainer(bool isActive) { return show(container.get(), isActive); }
    ILvHeroPreview& activateGroupClass(bool isActive) { return show(groupClass.get(), isActive); }
    ILvHeroPreview& activateGroupStar(bool isActive) { return show(groupStar.get(), isActive); }
    ILvHeroPreview& activateHpBar(bool isActive);
    ILvHeroPreview& activateShadow(bool isActive);
    // The figure's looks at the end of a battle: a standing hero bounces, a fallen one greys and fades.
    ILvHeroPreview& showAnimWin();
    ILvHeroPreview& showAnimDie();
    void updateUi() { updateHpBar(rHero()); }
    void updateHpBar(const RHero* hero);
    // The cell's tap: the hero's in-run information.
    void onClick();

    RHero* rHero() const { return rHero_.lock().get(); }
    engine::Image* heroPreviewFigure() const { return figure_.get(); }

private:
    ILvHeroPreview& show(engine::GameObject* go, bool isActive) {
        if (go) go->setActive(isActive);
        return *this;
    }

    std::weak_ptr<RHero> rHero_;
    engine::Ref<engine::Image> figure_;
};

}  // namespace game
