#pragma once
// The base of lobby buttons that open one popup type when tapped.
#include "engine/core/Behaviour.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

template <class T>
class MetaPopupEntrance : public engine::Behaviour {
public:
    virtual void onClick() {
        if (!canOpenPopup()) return;
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopup<T>();
    }
    virtual bool canOpenPopup() { return true; }
};

}  // namespace game
