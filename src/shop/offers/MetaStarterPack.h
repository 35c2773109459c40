#pragma once
// The lobby's button of the single starter pack: a tap opens the store window for that one product.
#include "engine/core/Behaviour.h"

namespace game {

class MetaStarterPack : public engine::Behaviour {
public:
    void onClick();
};

}  // namespace game
