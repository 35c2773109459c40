#pragma once
// A hero's card progress bar: level, cards against the price, and a full look once the cards reach it.
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class UiHeroProgression : public engine::Behaviour {
public:
    engine::Text* textLevel1 = nullptr;
    engine::Text* textCardProgress = nullptr;
    engine::Image* cardProgressBar = nullptr;
    ItemNode* nodeLevelUpgradableActive = nullptr;
    engine::GameObject* fullfilledProgressBar = nullptr;

    void setData(int heroLevel, int cardCount, int price);
};

}  // namespace game
