#pragma once
// Press a tile of the board to read what it holds; the window goes when the finger lifts.
#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "src/events/popups/PopupTileInfo.h"
#include "src/ui/tutorial/TouchReceiver.h"

namespace game {

class Tile;

class MetaTileInfo : public engine::Behaviour {
public:
    float touchHalfSize = 0.5f;

    void start() override;
    void onDestroy() override;
    void checkTouchingOnTile();
    void closeTileInfo();
    bool isTouchingInsideTile(engine::Vector3 touchingPos, const Tile& tile) const;

private:
    engine::Ref<engine::Camera> mainCamera_;
    engine::Ref<PopupTileInfo> popup_;
    engine::Ref<TouchReceiver> receiver_;
    TouchReceiver::Ids ids_{};
};

}  // namespace game
