/*
 * Feeds pointer positions in pixels to a counting subclass of DraggableBlock and checks which
 * callbacks result. The fixture fixes the camera and screen size, so pixel distances turn into
 * known world distances. A gesture runs as down, drag, up and then tap, and the isDragging flag
 * left by the drag decides whether the tap counts.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"
#include "src/board/map/DraggableBlock.h"
#include "src/board/run/GameHelper.h"

namespace game {
namespace {

class Piece : public DraggableBlock {
public:
    bool mine = true;
    int began = 0, dragged = 0, clicks = 0;
    bool isBelongToMainPlayer() override { return mine; }
    void onBeginDrag() override { ++began; }
    void onDragging() override { ++dragged; }
    void onClick() override { ++clicks; }
};

class DraggableBlocks : public engine::testing::EngineFixture {
protected:
    // A camera 19.2 world units high on a screen of 1920 pixels: 0.01 units a pixel.
    DraggableBlocks() : width_(engine::Screen::width()), height_(engine::Screen::height()) {
        engine::GameObject* go = engine::GameObject::create("Main Camera");
        go->setTag("MainCamera");
        auto* camera = go->addComponent<engine::Camera>();
        camera->setOrthographic(true);
        camera->setOrthographicSize(9.6f);
        engine::Screen::setSize(1080, 1920);
        // Has to follow the camera and screen setup, since the factor comes from both: 2 * 9.6 /
        // 1920 = 0.01.
        GameHelper::calculateScreenToWorldFactor();
    }
    // The screen size is shared by the whole process, so it is put back for the tests that follow.
    ~DraggableBlocks() override { engine::Screen::setSize(width_, height_); }
    Piece* piece(bool mine) {
        auto* p = engine::GameObject::create("Piece")->addComponent<Piece>();
        p->mine = mine;
        return p;
    }
    int width_, height_;
};

TEST_F(DraggableBlocks, TheFactorIsWorldUnitsAPixel) { EXPECT_FLOAT_EQ(GameHelper::screenToWorldFactor(), 0.01f); }

TEST_F(DraggableBlocks, APlainBlockIgnoresDragsAndHearsTaps) {
    Piece* p = piece(false);
    p->onPointerDown({0, 0});
    p->onPointerDrag({500, 500});
    p->onPointerUp();
    EXPECT_EQ(p->began, 0);
    EXPECT_FALSE(p->isDragging);
    p->onTap();
    EXPECT_EQ(p->clicks, 1);
}

TEST_F(DraggableBlocks, ADragStartsPastTheThresholdOnceAndATapAfterItIsIgnored) {
    Piece* p = piece(true);
    p->onPointerDown({100, 100});
    p->onPointerDrag({130, 100});  // 0.3 units
    EXPECT_EQ(p->began, 0);
    EXPECT_FALSE(p->isDragging);
    // Distance is measured from the pointer-down position: 40 pixels * 0.01 = 0.4 passes the
    // threshold, where 0.3 did not.
    p->onPointerDrag({140, 100});  // 0.4 units
    EXPECT_EQ(p->began, 1);
    EXPECT_TRUE(p->isDragging);
    EXPECT_EQ(DraggableBlock::draggingOne(), p);
    p->onPointerDrag({150, 100});
    EXPECT_EQ(p->began, 1);
    // The move that begins the drag also counts as a dragging step, so the moves to 140 and 150
    // make two.
    EXPECT_EQ(p->dragged, 2);
    p->onPointerUp();
    EXPECT_EQ(DraggableBlock::draggingOne(), nullptr);
    p->onTap();
    EXPECT_EQ(p->clicks, 0);
    // Releasing the pointer leaves isDragging set, which is what swallows the tap; once it is
    // cleared by hand, taps are heard again.
    p->isDragging = false;
    p->onTap();
    EXPECT_EQ(p->clicks, 1);
}

}  // namespace
}  // namespace game
