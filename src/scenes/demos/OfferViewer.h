#pragma once
// Scenes for looking at the run's small shop windows on a running board: "OfferEvolution", "OfferSummon",
// "OfferSummonPick", "OfferCoin", "OfferBlock", "OfferSynergy" and "OfferClaim" each start the first stage, give the party a
// few heroes and diamonds, and open their window. For `rollbound --scene NAME` screenshots.
#include "engine/core/Behaviour.h"

namespace game {

void registerOfferViewerScenes();

class OfferViewer : public engine::Behaviour {
public:
    enum class Window { Evolution, Summon, SummonPick, Coin, Block, Synergy, Claim };
    Window window = Window::Evolution;

    void start() override;

private:
    // self hosts the routine, which stops when self goes: self outlives it.
    static engine::Routine show(OfferViewer* self);
    void open();
};

}  // namespace game
