#pragma once
// A plain amount label: decimal digits, a minus sign for negatives, no grouping.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace game {

class ItemRewardInGame : public engine::Behaviour {
public:
    engine::Text* text_Amount = nullptr;

    void setData(int amount) {
        if (text_Amount) text_Amount->setText(std::to_string(amount));
    }
};

}  // namespace game
