#pragma once
// A lobby button that opens the popup named by its id when tapped.
#include <string>

#include "engine/core/Behaviour.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

class MetaPopupEntranceWithId : public engine::Behaviour {
public:
    std::string popupId;

    virtual void onClick() {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopup<Popup>(popupId);
    }
};

}  // namespace game
