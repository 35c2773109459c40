#pragma once
// One shop building of the village: its picture, and the sold-out look it takes for the rest of the visit.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

class VillageBuilding : public engine::Behaviour {
public:
    engine::Image* picture = nullptr;         // set by the template builder
    engine::GameObject* soldOut = nullptr;    // the closed sign, hidden while open

    void playClosed() {
        if (picture) picture->setGrey(true);
        if (soldOut) soldOut->setActive(true);
        closed_ = true;
    }
    bool isClosed() const { return closed_; }

private:
    bool closed_ = false;
};

}  // namespace game
