#pragma once
// An element tab of the hero collection: it shows its element's icon; the filtering is bound to the tab's
// button, so its own hooks do nothing.
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "src/data/design/UnitEnums.h"

namespace game {

class ButtonTabElemental : public engine::Behaviour {
public:
    Elemental elemental = Elemental::None;
    engine::Image* icon = nullptr;

    void start() override;
    void onClick() {}
    void setInfor(bool) {}
};

}  // namespace game
