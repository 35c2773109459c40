#pragma once
// One row of the free-ad-ticket window: what it gives, its condition, its price and its button. The
// button defaults to the first button among the row's children.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class ILvFreeAdTicket : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textAmount, textCondition, textPrice;
    engine::Ref<engine::Button> button;

    void awake() override;
};

}  // namespace game
