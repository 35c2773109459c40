#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RevealText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "UiTestKit.h"

using namespace engine;

namespace {

class Drawing : public engine::testing::EngineFixture {
protected:
    Drawing() {
        DrawList::setEnabled(true);
        DrawList::frame().clear();
    }
    ~Drawing() override {
        DrawList::setEnabled(false);
        DrawList::frame().clear();
        Screen::setSize(1080, 1920);
    }
    std::vector<DrawCommand> frame() {
        DrawList::frame().clear();
        step();
        std::vector<DrawCommand> out = DrawList::frame().commands();
        std::stable_sort(out.begin(), out.end(), [](const DrawCommand& a, const DrawCommand& b) { return a.key < b.key; });
        DrawList::frame().clear();
        return out;
    }
};

TEST_F(Drawing, GraphicsBecomeCommandsInScreenPixelsAndDrawOrder) {
    GameObject* root = uikit::canvas();
    GameObject* panel = uikit::box(root, "Panel", {540, 960}, {400, 200});
    auto* img = panel->addComponent<Image>();
    img->setColor({1, 0, 0, 1});
    panel->addComponent<CanvasGroup>()->setAlpha(0.5f);
    auto* text = uikit::box(panel, "Title", {200, 100}, {400, 100})->addComponent<Text>();
    text->setText("Hello");
    text->setFontSize(40);
    text->setAlignment(TextAnchor::MiddleCenter);
    GameObject* top = uikit::canvas("Popup", 2);
    uikit::image(top, "Fade", {540, 960}, {1080, 1920})->setGrey(true);
    Screen::setSize(540, 960);  // the window: half the design size
    step();

    auto cmds = frame();
    ASSERT_EQ(cmds.size(), 3u);
    const DrawCommand& quad = cmds[0];
    EXPECT_EQ(quad.kind, DrawCommand::Kind::Quad);
    EXPECT_EQ(quad.label, "Panel");  // no texture: a labelled placeholder
    EXPECT_EQ(quad.key.group, 1);
    EXPECT_NEAR(quad.corners[0].x, 170, 1e-3f);
    EXPECT_NEAR(quad.corners[0].y, 430, 1e-3f);
    EXPECT_NEAR(quad.corners[2].x, 370, 1e-3f);
    EXPECT_NEAR(quad.corners[2].y, 530, 1e-3f);
    EXPECT_NEAR(quad.color.a, 0.5f, 1e-6f);
    const DrawCommand& label = cmds[1];
    EXPECT_EQ(label.kind, DrawCommand::Kind::Text);
    EXPECT_EQ(label.label, "Hello");
    EXPECT_NEAR(label.fontSize, 20, 1e-3f);
    EXPECT_EQ(label.alignment, 4);
    EXPECT_NEAR(label.color.a, 0.5f, 1e-6f);
    EXPECT_GT(label.key.sequence, quad.key.sequence);
    EXPECT_EQ(cmds[2].key.group, 3);
    EXPECT_EQ(cmds[2].color.r, cmds[2].color.g);  // grey material
}

TEST_F(Drawing, MasksClipTheirContentAndMarkupBecomesRuns) {
    GameObject* root = uikit::canvas();
    GameObject* view = uikit::box(root, "View", {540, 960}, {400, 400});
    view->addComponent<ScrollRect>();
    GameObject* content = uikit::box(view, "Content", {200, 200}, {400, 1000});
    auto* text = uikit::box(content, "Price", {200, 500}, {400, 100})->addComponent<Text>();
    text->setText("Buy <color=#00FF00>300</color>");
    step();

    auto cmds = frame();
    ASSERT_EQ(cmds.size(), 4u);
    EXPECT_EQ(cmds[0].kind, DrawCommand::Kind::PushClip);
    EXPECT_EQ(cmds[0].clip, (Rect{340, 760, 400, 400}));
    EXPECT_EQ(cmds[1].label, "Buy ");
    EXPECT_EQ(cmds[2].label, "300");
    EXPECT_EQ(cmds[2].color, Color::green());
    EXPECT_GT(cmds[2].corners[0].x, cmds[1].corners[0].x);
    EXPECT_EQ(cmds[3].kind, DrawCommand::Kind::PopClip);

    // Inactive and fully transparent things draw nothing.
    content->setActive(false);
    EXPECT_EQ(frame().size(), 2u);
}

TEST_F(Drawing, AFilledImageDrawsItsShare) {
    GameObject* root = uikit::canvas();
    Image* bar = uikit::image(root, "Bar", {540, 960}, {400, 40});
    bar->setType(Image::Type::Filled);
    bar->setFillAmount(0.25f);
    auto cmds = frame();
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_NEAR(cmds[0].corners[2].x - cmds[0].corners[0].x, 100, 1e-3f);
    EXPECT_NEAR(cmds[0].uv.width, 0.25f, 1e-6f);
    bar->setFillOrigin(1);
    cmds = frame();
    EXPECT_NEAR(cmds[0].corners[2].x, 740, 1e-3f);
    bar->setNativeSize();  // no sprite reader: the size stays
    EXPECT_EQ(bar->rectTransform()->sizeDelta(), (Vector2{400, 40}));
    bar->setFillAmount(-2);
    EXPECT_EQ(bar->fillAmount(), 0);
    EXPECT_TRUE(frame().empty());
}

}  // namespace
