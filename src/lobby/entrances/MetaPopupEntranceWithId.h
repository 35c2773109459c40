#pragma once
// A lobby button that opens the popup registered under its id.
#include <string>

#include "src/ui/resources/MetaPopupEntrance.h"

namespace game {

class MetaPopupEntranceWithId : public MetaPopupEntrance<Popup> {
public:
    std::string popupId;

    void onClick() override {
        if (!canOpenPopup() || popupId.empty()) return;
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopup<Popup>(popupId);
    }
};

}  // namespace game
