/*
 * Adds chainable label setters to the two-sided switch; they change text only and leave which side
 * is shown to setPositive.
 */
#pragma once
// A positive/negative switch whose two sides carry a label each.
#include <string>

#include "engine/ui/Text.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class ItemNodeText : public ItemNode {
public:
    ItemNodeText& setTextPositive(const std::string& text) {
        write(itemPositive, text);
        return *this;
    }
    ItemNodeText& setTextNegative(const std::string& text) {
        write(itemNegative, text);
        return *this;
    }

private:
    // A side that is unbound or has no label is skipped silently, so the setters still chain.
    static void write(engine::GameObject* side, const std::string& text) {
        if (!side) return;
        if (auto* label = side->getComponentInChildren<engine::Text>(true)) label->setText(text);
    }
};

}  // namespace game
