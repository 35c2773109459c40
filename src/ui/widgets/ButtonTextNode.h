/*
 * Drives two buttons as a pair, showing one or the other or neither; either pointer may be null
 * and is then passed over.
 */
#pragma once
// Switches between a positive and a negative text button.
#include <string>

#include "engine/core/Behaviour.h"
#include "src/ui/widgets/ButtonText.h"

namespace game {

class ButtonTextNode : public engine::Behaviour {
public:
    ButtonText* buttonPositive = nullptr;
    ButtonText* buttonNegative = nullptr;

    void setPositive(bool isPositive) {
        if (buttonPositive) buttonPositive->setActive(isPositive);
        if (buttonNegative) buttonNegative->setActive(!isPositive);
    }
    void setText(const std::string& text) {
        // The hidden button gets the text as well, so a later setPositive shows the current
        // wording.
        if (buttonPositive) buttonPositive->setText(text);
        if (buttonNegative) buttonNegative->setText(text);
    }
    void setInactive() {
        if (buttonPositive) buttonPositive->setActive(false);
        if (buttonNegative) buttonNegative->setActive(false);
    }
};

}  // namespace game
