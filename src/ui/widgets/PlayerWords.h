#pragma once
// Marks a text that shows the player's own words, such as the name they typed: they are not the text table's
// words, and nothing that reads a screen for the table's words should hold them to it. Disabled, the mark
// says the text shows the table's words again (a default name, say).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

class PlayerWords : public engine::Behaviour {
public:
    // Writes words into text, marked as the player's own when own is set.
    static void show(engine::Text* text, const std::string& words, bool own) {
        if (!text) return;
        text->setText(words);
        auto* mark = text->gameObject()->getComponent<PlayerWords>();
        if (!mark && !own) return;
        if (!mark) mark = text->gameObject()->addComponent<PlayerWords>();
        mark->setEnabled(own);
    }
    // Whether go's text shows the player's own words now.
    static bool marks(const engine::GameObject* go) {
        auto* mark = go->getComponent<PlayerWords>();
        return mark && mark->enabled();
    }
};

}  // namespace game
