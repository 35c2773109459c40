#pragma once
// A hero card of the run's offers and rewards: face down until flipped, then the hero's grade, picture,
// name, power and stars, the newest star blinking, and a mark when the party does not hold the hero yet.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class RHero;

class ILvHeroCard : public engine::Behaviour {
public:
    // Set by the template builder.
    std::vector<engine::Image*> listStar;
    engine::Image* cardGrade = nullptr;
    engine::Image* frame_fade = nullptr;
    engine::GameObject* groupNew = nullptr;
    ItemNode* nodeOpen = nullptr;
    engine::Text* textPower = nullptr;
    engine::Text* textName = nullptr;
    engine::Image* heroPreview = nullptr;

    // hero must outlive the card's set-up only; the card keeps nothing it reads later.
    void setData(const RHero* hero, bool isInstantlyOpen);
    void instantlyOpen(bool isOpen);
    void open(std::function<void()> callback);
    int heroId() const { return heroId_; }
    bool isOpen() const { return nodeOpen && nodeOpen->isPositive(); }

private:
    void updateUi(const RHero& hero);

    int heroId_ = 0;
};

}  // namespace game
