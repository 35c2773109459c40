#pragma once
// The spare-card bar of every hero and relic screen: spare cards against the next level's card cost.
#include "engine/core/Behaviour.h"
#include "src/ui/widgets/SliderText.h"

namespace game {

class UiSliderReservedCard : public engine::Behaviour {
public:
    SliderText* sliderReservedCard = nullptr;

    // A cost below 1 means there is no next level: an empty bar with its own text.
    void setData(int upgradeCardCost, int reservedCards);
};

}  // namespace game
