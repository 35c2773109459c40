#pragma once
// The board's magic card showing: a card from the pool grows in at the middle of the run's canvas, holds,
// and goes back to its pool when done, running the caller's action then.
#include <functional>

#include "engine/core/Ref.h"
#include "src/battle/presentation/VfxMagicCard.h"
#include "src/core/registries/ObjectPooler.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class MetaVfxMagicCard : public SingletonBehaviour<MetaVfxMagicCard> {
public:
    // Set by the scene: a pool of VfxMagicCard copies.
    engine::Ref<ObjectPooler> pooler;

    // cartStart is the card's id; the action runs even when there is no pool.
    void showMagicCard(int cartStart, std::function<void()> action);

    VfxMagicCard* magicCard() const { return magicCard_.get(); }

private:
    VfxMagicCard* pullMagicCard();

    engine::Ref<VfxMagicCard> magicCard_;
};

}  // namespace game
