// The board's tile info: a press on a tile shows what it holds while the finger stays down.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/resources/TextTable.h"
#include "src/events/popups/MetaTileInfo.h"
#include "src/board/map/TileEventHelper.h"
#include "tests/board/BoardFixture.h"
#include "tests/engine/ui/UiTestKit.h"

namespace game {
namespace {

class TileInfoTest : public testing::BoardFixture {
protected:
    // Prepares screen, texts, window templates and camera before the round starts, then adds the
    // touch surface and the tile info that listens on top of the running board.
    void SetUp() override {
        engine::Screen::setSize(1080, 1920);
        engine::Texts::load(engine::Texts::defaultFile());
        scenekit::registerGameWindowTemplates();
        uikit::canvas();  // the pointer's way into the world
        engine::GameObject* cam = engine::GameObject::create("Main Camera");
        cam->setTag("MainCamera");
        camera = cam->addComponent<engine::Camera>();
        camera->setOrthographic(true);
        // Half the visible height, so the camera sees 19.2 units. At 1080 by 1920 the width is
        // 19.2 * 1080 / 1920 = 10.8, which is why the surface below covers exactly the screen.
        camera->setOrthographicSize(9.6f);
        cam->transform()->setPosition({0, 0, -10});
        startAndSettle();
        engine::GameObject* touch = engine::GameObject::create("TouchReceiver");
        auto* surface = touch->addComponent<engine::BoxCollider2D>();
        surface->setSize({10.8f, 19.2f});
        touch->addComponent<TouchReceiver>()->boxCollider2D = surface;
        info = engine::GameObject::create("MetaTileInfo")->addComponent<MetaTileInfo>();
        step();
    }
    // Turns a world point into the pointer's screen coordinates and drops the depth.
    engine::Vector2 screenOf(engine::Vector3 world) {
        const engine::Vector3 s = camera->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Finds the tile popup that is up, or null when there is no canvas or the popup is not shown.
    // Asking isAlreadyShown first means the cache is read only for a popup that is there.
    PopupTileInfo* shown() {
        CanvasGlobal* global = CanvasGlobal::instance();
        return global && global->isAlreadyShown<PopupTileInfo>()
                   ? dynamic_cast<PopupTileInfo*>(global->GOCache[std::string(PopupTileInfo::kCacheKey)]->getComponent<Popup>())
                   : nullptr;
    }

    engine::Camera* camera = nullptr;
    MetaTileInfo* info = nullptr;
};

TEST_F(TileInfoTest, APressOnATileShowsItUntilTheFingerLifts) {
    Tile* tile = round()->tileAt(1);
    const engine::Vector2 at = screenOf(tile->transform()->position());
    engine::Input::pointerDown(at);
    step();
    PopupTileInfo* popup = shown();
    ASSERT_NE(popup, nullptr);
    // The expected texts come from the same helper for the pressed tile's event, so the test holds
    // whatever event the board put there.
    EXPECT_EQ(popup->textName->text(), TileEventHelper::getNameTile(tile->tileEvent()));
    EXPECT_EQ(popup->textDesc->text(), TileEventHelper::getDescriptionTile(tile->tileEvent()));
    engine::Input::pointerUp(at);
    // Time for the popup to close after the finger lifts.
    stepSeconds(0.5);
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(TileInfoTest, APressBetweenTilesShowsNothing) {
    const engine::Vector3 a = round()->tileAt(0)->transform()->position();
    // Three half sizes away on both axes, well outside the square around tile 0; the tile's own
    // centre is the matching inside case.
    const engine::Vector3 far{a.x + 3 * info->touchHalfSize, a.y + 3 * info->touchHalfSize, 0};
    EXPECT_FALSE(info->isTouchingInsideTile(far, *round()->tileAt(0)));
    EXPECT_TRUE(info->isTouchingInsideTile(a, *round()->tileAt(0)));
    const engine::Vector2 at = screenOf({0, 0, 0});  // the middle of the ring
    engine::Input::pointerDown(at);
    step();
    EXPECT_EQ(shown(), nullptr);
    // Lifts the finger so the press does not stay down after the test.
    engine::Input::pointerUp(at);
    step();
}

}  // namespace
}  // namespace game
