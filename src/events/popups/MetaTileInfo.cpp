/*
 * Turns touches into a tile information window. A press is projected into the world, the closest
 * tile of the reached round is found, and the window opens only if the point lies within that
 * tile's square; the release closes it. The listeners registered at start are removed on destroy.
 */
#include "src/events/popups/MetaTileInfo.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "src/board/map/Round.h"
#include "src/board/map/StageMap.h"
#include "src/board/map/Tile.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/device/UiWidthScaler.h"
#include "src/core/registries/Partner.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void MetaTileInfo::start() {
    if (TouchReceiver* receiver = TouchReceiver::instance()) {
        // The listeners hold a Ref and check it on each call, so a touch after this object is gone
        // does nothing.
        engine::Ref<MetaTileInfo> self(this);
        ids_ = receiver->addTouchListener(
            [self] {
                if (MetaTileInfo* info = self.get()) info->checkTouchingOnTile();
            },
            [self] {
                if (MetaTileInfo* info = self.get()) info->closeTileInfo();
            });
        receiver_ = receiver;
    }
    // Replaces the field's default: a width scale of 1.2 gives a half size of 0.6.
    touchHalfSize = UiWidthScaler::WidthScaleAll() * 0.5f;
    mainCamera_ = engine::Camera::main();
}

void MetaTileInfo::onDestroy() {
    if (TouchReceiver* receiver = receiver_.get()) receiver->removeTouchListener(ids_);
}

bool MetaTileInfo::isTouchingInsideTile(engine::Vector3 touchingPos, const Tile& tile) const {
    const engine::Vector3 at = tile.transform()->position();
    // Both limits are strict, so a point exactly on the edge is outside.
    return std::abs(at.x - touchingPos.x) < touchHalfSize && std::abs(at.y - touchingPos.y) < touchHalfSize;
}

void MetaTileInfo::checkTouchingOnTile() {
    engine::Camera* camera = mainCamera_.get();
    GcQuorl* run = partner<GcQuorl>("MetaTileInfo");
    StageMap* map = run ? run->stageMap() : nullptr;
    Round* round = map ? map->getReachedRound() : nullptr;
    if (!camera || !round) return;
    const engine::Vector2 screen = engine::Input::mousePosition();
    // The depth is the distance from the camera to the plane z = 0: a camera at z = -10 passes 10.
    const engine::Vector3 point = camera->screenToWorldPoint({screen.x, screen.y, -camera->transform()->position().z});
    Tile* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < round->tileCount(); ++i) {
        Tile* tile = round->tileAt(i);
        if (!tile) continue;
        const engine::Vector3 at = tile->transform()->position();
        // Squared distance is enough for comparing, so no root is taken. On a tie the earlier tile
        // stays.
        const float d = (at.x - point.x) * (at.x - point.x) + (at.y - point.y) * (at.y - point.y);
        if (d < best) {
            best = d;
            nearest = tile;
        }
    }
    if (!nearest || !isTouchingInsideTile(point, *nearest)) return;
    CanvasGlobal* global = CanvasGlobal::instance();
    PopupTileInfo* popup = global ? global->showPopup<PopupTileInfo>() : nullptr;
    if (!popup) return;
    popup->setData(nearest);
    popup_ = popup;
}

void MetaTileInfo::closeTileInfo() {
    PopupTileInfo* popup = popup_.get();
    // Cleared before closing, so a second release finds no window to close.
    popup_ = nullptr;
    if (popup) popup->Close();
}

}  // namespace game
