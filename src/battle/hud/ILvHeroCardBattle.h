#pragma once
// A hero's card in the battle's card row: its grade frame, picture, element, profession, power and stars,
// with bars that follow the hero's hp and skill charge every run-clock frame. The bars stop following when
// the card is switched off or set up again, so a card never runs twice a frame nor after it has gone.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/battle/presentation/RunFrameStep.h"

namespace game {

class RHero;

class ILvHeroCardBattle : public engine::Behaviour {
public:
    // Set by the template.
    engine::Image* frame = nullptr;
    engine::Image* preview = nullptr;
    engine::Image* elemental = nullptr;
    engine::Image* profession = nullptr;
    engine::Slider* hp = nullptr;
    engine::Slider* cd = nullptr;
    engine::Text* textPower = nullptr;
    engine::GameObject* power = nullptr;
    engine::GameObject* black = nullptr;
    std::vector<engine::Image*> listStar;

    // hero belongs to the run's party, which outlives the battle scene the card lives in.
    void setData(RHero* hero);
    void activeStar();
    void setValuHp(float value);
    void setValuCd(float value);
    RHero* rHero() const { return rHero_; }

    void onEnable() override;
    void onDisable() override;
    void update() override { step_.tickWithoutRun(); }

private:
    void updateBars();
    void follow();

    RHero* rHero_ = nullptr;
    RunFrameStep step_;
};

}  // namespace game
