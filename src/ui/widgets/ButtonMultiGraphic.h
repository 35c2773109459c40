#pragma once
// A button that tints a list of extra pictures as its state changes, with its own colours or with a second
// block of its own.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"

namespace game {

class ButtonMultiGraphic : public engine::Button {
public:
    std::vector<engine::Graphic*> listExtraGraphic;
    bool syncColorTint = true;
    engine::ColorBlock m_ExtraColorBlock = engine::ColorBlock::defaultColorBlock();

    void setActive(bool isActive) { gameObject()->setActive(isActive); }
    void setColorTintNormal(engine::Color color);

protected:
    void doStateTransition(SelectionState state, bool instant) override;
    void instantClearState() override;
};

}  // namespace game
