#pragma once
// A button with a text label, tinted with its extra pictures as the state changes. Its object, with its
// active descendants, holds its labels in hierarchy order, the first being the main label.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace game {

class ButtonText : public engine::Button {
public:
    engine::Text* m_Text = nullptr;
    std::vector<engine::Graphic*> listExtraGraphic;
    bool syncColorTint = true;
    engine::ColorBlock m_TextColorBlock = engine::ColorBlock::defaultColorBlock();

    void setText(std::string text) {
        if (m_Text) m_Text->setText(std::move(text));
    }
    engine::Text* uiText() const { return m_Text; }
    void setActive(bool isActive) { gameObject()->setActive(isActive); }
    void setColorTintNormal(engine::Color color);
    void addToListExtraGraphic(engine::Graphic* graphic) {
        if (graphic) listExtraGraphic.push_back(graphic);
    }

protected:
    // Without a label nothing beyond the button's own picture is tinted.
    void doStateTransition(SelectionState state, bool instant) override;
    void instantClearState() override;
};

}  // namespace game
