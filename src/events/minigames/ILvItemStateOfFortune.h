#pragma once
// One reward the statue offers: a board tile kind with its picture.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/core/events/TileEvent.h"

namespace game {

class ILvItemStateOfFortune : public engine::Behaviour {
public:
    engine::Ref<engine::Image> container;  // shows the kind's board picture

    TileEvent tileEvent() const { return tileEvent_; }
    void setData(TileEvent tileEvent);

private:
    TileEvent tileEvent_ = TileEvent::None;
};

}  // namespace game
