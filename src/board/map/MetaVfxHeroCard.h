#pragma once
// The board's hero card showing: a card from the pool grows in at the middle of the run's canvas, holds,
// and goes back to its pool when done, running the caller's action then.
#include <functional>

#include "engine/core/Ref.h"
#include "src/battle/presentation/VfxHeroCard.h"
#include "src/core/registries/ObjectPooler.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class HeroStatus;

class MetaVfxHeroCard : public SingletonBehaviour<MetaVfxHeroCard> {
public:
    // Set by the scene: a pool of VfxHeroCard copies.
    engine::Ref<ObjectPooler> pooler;

    // Without a hero the card keeps the face it had; the action runs even when there is no pool.
    void showHeroCard(const HeroStatus* heroStatus, std::function<void()> action);

    VfxHeroCard* heroCard() const { return heroCard_.get(); }

private:
    VfxHeroCard* pullHeroCard();

    engine::Ref<VfxHeroCard> heroCard_;
};

}  // namespace game
