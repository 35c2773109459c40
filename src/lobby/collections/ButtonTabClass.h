#pragma once
// A profession tab: it shows its profession's icon; its own hooks do nothing.
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "src/data/design/UnitEnums.h"

namespace game {

class ButtonTabClass : public engine::Behaviour {
public:
    Profession profession = Profession::None;
    engine::Image* icon = nullptr;

    void start() override;
    void onClick() {}
    void setIconColor(bool) {}
};

}  // namespace game
