#pragma once
// One hero of a summon pick: the hero's card, face up, and a pick button. A tap on the card shows the
// hero's in-run information; the pick runs the opener's action.
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class ILvHeroCard;
class RHero;

class ILvHeroSummon : public engine::Behaviour {
public:
    // Set by the scene.
    engine::Ref<engine::Transform> heroCardContainer;

    std::function<void()> callback;
    engine::Ref<ILvHeroCard> heroCard;

    void setData(std::shared_ptr<RHero> hero, std::function<void()> callback_);
    void onClickSummon();
    void onClickHeroCard();

private:
    std::shared_ptr<RHero> hero_;
};

}  // namespace game
