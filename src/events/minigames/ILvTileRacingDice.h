#pragma once
// One tile of the racing track: its kind and its picture.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/events/minigames/RacingDiceTileType.h"

namespace game {

class ILvTileRacingDice : public engine::Behaviour {
public:
    engine::Ref<engine::Image> animationContainer;  // shows the kind's picture

    bool isEmptyTile() const { return isEmptyTile_; }
    RacingDiceTileType tileEvent() const { return tileEvent_; }
    void setData(RacingDiceTileType tileEvent);
    void setEmptyTile(bool isEmpty) { isEmptyTile_ = isEmpty; }
    // A short bounce of the picture.
    void showAnimationPlay();

private:
    bool isEmptyTile_ = true;
    RacingDiceTileType tileEvent_ = RacingDiceTileType::None;
};

}  // namespace game
