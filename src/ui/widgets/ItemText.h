#pragma once
// A text holder that can be shown and hidden.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

class ItemText : public engine::Behaviour {
public:
    engine::Text* textContent = nullptr;

    // Binds the first text label on its object or below it, as the scene set-up does.
    void reset() { textContent = gameObject()->getComponentInChildren<engine::Text>(true); }

    void setText(std::string text) {
        if (textContent) textContent->setText(std::move(text));
    }
    void setActive(bool isActive) { gameObject()->setActive(isActive); }
    bool activeSelf() const { return gameObject()->activeSelf(); }
    bool activeInHierarchy() const { return gameObject()->activeInHierarchy(); }
};

}  // namespace game
