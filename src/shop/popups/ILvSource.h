#pragma once
// One "where to get it" row of the resource source popup: a touch closes that popup, then goes there (its
// touch is defined with the lobby it reaches).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/shop/popups/SourceGotoType.h"
#include "src/ui/popups/Popup.h"

namespace game {

class ILvSource : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textGoto;
    SourceGotoType gotoType = SourceGotoType::None;
    engine::Ref<Popup> popup;

    void setData(SourceGotoType type, Popup* owner) {
        gotoType = type;
        popup = owner;
    }
    void onClick();
};

}  // namespace game
