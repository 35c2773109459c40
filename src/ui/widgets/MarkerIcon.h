#pragma once
// The icon badge of a row.
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "src/ui/widgets/MarkerInterfaces.h"

namespace game {

class MarkerIcon : public engine::Behaviour, public IMarkerIcon {
public:
    engine::Image* markerIcon = nullptr;

    void setIcon(std::shared_ptr<engine::Sprite> icon) override {
        if (markerIcon) markerIcon->setSprite(std::move(icon));
    }
};

}  // namespace game
