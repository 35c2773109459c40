// The background that covers its area on any screen shape, and the mark that keeps left of a label.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/popups/ImageSizeFitter.h"
#include "src/ui/popups/SnapToLeftEdge.h"

namespace {

using engine::GameObject;
using engine::Vector2;

class ScreenFit : public engine::testing::EngineFixture {
protected:
    ~ScreenFit() override { engine::Screen::setSize(1080, 1920); }
};

TEST_F(ScreenFit, ABackgroundCoversItsParentWhateverTheScreenShape) {
    // A 2:1 picture in a 1000 x 800 parent: a screen no wider than the picture fills the height and
    // overflows the width, a wider one fills the width.
    const struct Case {
        int screenWidth, screenHeight;
        Vector2 size;
    } cases[] = {
        {1080, 1920, {1600, 800}},  // portrait
        {2000, 1000, {1600, 800}},  // exactly the picture's shape
        {3000, 1000, {1000, 500}},  // wider than the picture
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenWidth);
        engine::Screen::setSize(c.screenWidth, c.screenHeight);
        GameObject* parent = GameObject::createUi("area");
        parent->rectTransform()->setSizeDelta({1000, 800});
        GameObject* go = GameObject::createUi("background", parent->transform());
        auto* image = go->addComponent<engine::Image>();
        image->setSprite(engine::Sprite::placeholder("wide", {200, 100}));
        const Vector2 before = go->rectTransform()->size();
        auto* fitter = go->addComponent<game::ImageSizeFitter>();
        step();  // start: the fit waits a frame for layouts
        EXPECT_EQ(go->rectTransform()->size(), before) << "fitted before layouts settled";
        step();
        EXPECT_EQ(go->rectTransform()->size(), c.size);
        fitter->autoFit = false;
        engine::Object::destroy(parent);
        step();
    }
}

TEST_F(ScreenFit, AMarkKeepsLeftOfALabelByItsWidthAfterEachActivation) {
    GameObject* label = GameObject::create("label");
    auto* renderer = label->addComponent<engine::SpriteRenderer>();
    renderer->setSprite(engine::Sprite::placeholder("label", {200, 100}));
    GameObject* mark = GameObject::create("mark");
    mark->setActive(false);
    auto* snap = mark->addComponent<game::SnapToLeftEdge>();
    snap->meshRenderer = renderer;
    mark->setActive(true);
    EXPECT_EQ(mark->transform()->localPosition().x, 0) << "moved before its delay";
    stepSeconds(game::SnapToLeftEdge::kDelay + 0.01);
    const float width = renderer->bounds().extents.x * 2;
    ASSERT_GT(width, 0);
    EXPECT_FLOAT_EQ(mark->transform()->localPosition().x, -(0.25f + 0.7f * width));
    // Moved away, the mark comes back to the same place at its next activation.
    mark->transform()->setLocalPosition({5, 0, 0});
    mark->setActive(false);
    mark->setActive(true);
    stepSeconds(game::SnapToLeftEdge::kDelay + 0.01);
    EXPECT_FLOAT_EQ(mark->transform()->localPosition().x, -(0.25f + 0.7f * width));
}

}  // namespace
