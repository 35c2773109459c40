#pragma once
// The boss hunt's chosen magic cards over the expedition team, one slot each; spare slots are hidden.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "src/core/events/MagicCardBuffEntry.h"
#include "src/events/claims/ILvMagicCardInventory.h"

namespace game {

class PanelListMagicCardSelected : public engine::Behaviour {
public:
    std::vector<engine::Ref<ILvMagicCardInventory>> listMagicCardSlot;

    void init(const std::vector<MagicCardBuffEntry>& listMagicCardStarHolder);
};

}  // namespace game
