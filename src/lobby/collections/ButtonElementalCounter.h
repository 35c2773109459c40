#pragma once
// An element counter button: it shows its element's icon; what it counts is bound elsewhere, so its own hooks
// do nothing.
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "src/data/design/UnitEnums.h"

namespace game {

class ButtonElementalCounter : public engine::Behaviour {
public:
    Elemental elemental = Elemental::None;
    engine::Image* icon = nullptr;

    void start() override;
    void onClick() {}
    void setInfor(bool) {}
};

}  // namespace game
