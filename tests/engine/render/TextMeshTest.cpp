/*
 * Checks what a world text component hands to the draw list. The tests set up the component, call
 * drawFrame() and read the commands it returns: position, pixel size, alignment, style and corner
 * colours. Returned commands describe one frame, so a change to the component or its transform
 * shows up only after another drawFrame(). The last test ties the alignment number to the way the
 * UI reads the same anchor.
 */
#include <gtest/gtest.h>

#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"  // world and UI text in one file: they share one TextAnchor
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

class TextMeshTest : public testing::RenderFixture {};

TEST_F(TextMeshTest, TextIsAnchoredAtTheOriginAtItsWorldSize) {
    GameObject* go = GameObject::create("damage");
    go->transform()->setPosition({1, 1, 0});
    auto* text = go->addComponent<TextMesh>();
    text->setText("-120");
    text->setColor(Color::red());
    text->setFontSize(5);
    text->setCharacterSize(0.8f);
    text->setAnchor(TextAnchor::LowerLeft);
    auto commands = drawFrame();
    ASSERT_EQ(commands.size(), 1u);
    const DrawCommand& c = commands[0];
    EXPECT_EQ(c.kind, DrawCommand::Kind::Text);
    EXPECT_EQ(c.label, "-120");
    EXPECT_EQ(c.color, Color::red());
    EXPECT_NEAR(c.fontSize, 40, 1e-3f) << "0.8 x 5 / 10 = 0.4 units = 40 pixels";
    EXPECT_EQ(c.alignment, 6);
    EXPECT_EQ(c.corners[0], c.corners[2]) << "a point anchor";
    // World (0, 0) lands at pixel (540, 960) and one unit is 100 pixels, so x is 540 + 1 x 100.
    EXPECT_NEAR(c.corners[0].x, 640, 1e-3f);
    EXPECT_NEAR(c.corners[0].y, 1060, 1e-3f);

    Bounds b = text->bounds();
    EXPECT_NEAR(b.min().x, 1, 1e-5f) << "lower left anchor: the text lies right of and above the origin";
    EXPECT_NEAR(b.min().y, 1, 1e-5f);
    EXPECT_NEAR(b.size().y, 0.4f, 1e-5f);

    EXPECT_FALSE(c.bold || c.italic || c.cornerColors) << "plain by default";
    text->setFontStyle(FontStyle::Bold);
    // The gradient takes its top pair first, while cornerColors starts at the bottom left and goes
    // on to the top left. Yellow given first must therefore come out at index 1 and red at index
    // 0.
    text->setColorGradient(VertexGradient{Color::yellow(), Color::yellow(), Color::red(), Color::red()});
    // This replaces the vector that c refers into, so the checks below index commands again and
    // must not use c.
    commands = drawFrame();
    EXPECT_TRUE(commands[0].bold);
    EXPECT_FALSE(commands[0].italic);
    ASSERT_TRUE(commands[0].cornerColors);
    EXPECT_EQ((*commands[0].cornerColors)[0], Color::red()) << "bottom left";
    EXPECT_EQ((*commands[0].cornerColors)[1], Color::yellow()) << "top left";

    go->transform()->setLocalScale({1, 0.5f, 1});
    EXPECT_NEAR(drawFrame()[0].fontSize, 20, 1e-3f);
    // Empty text gives no command at all, not one with an empty label.
    text->setText("");
    EXPECT_TRUE(drawFrame().empty());
}

TEST_F(TextMeshTest, EveryAnchorGivesTheDrawAlignmentOfTheSameNameInTheUi) {
    auto* text = GameObject::create("caption")->addComponent<TextMesh>();
    text->setText("caption");
    // The order matters, as each index doubles as the expected alignment, row by row from the top.
    // MiddleCenter sits at 4, and its fractions give 0.5 x 2 + 0.5 x 6 = 4.
    const TextAnchor anchors[] = {TextAnchor::UpperLeft,  TextAnchor::UpperCenter,  TextAnchor::UpperRight,
                                  TextAnchor::MiddleLeft, TextAnchor::MiddleCenter, TextAnchor::MiddleRight,
                                  TextAnchor::LowerLeft,  TextAnchor::LowerCenter,  TextAnchor::LowerRight};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        text->setAnchor(anchors[i]);
        EXPECT_EQ(drawFrame()[0].alignment, i);
        // The UI reads the same anchor as a 3 x 3 grid from the top left.
        EXPECT_EQ(horizontalFraction(text->anchor()) * 2 + verticalFractionFromTop(text->anchor()) * 6,
                  static_cast<float>(i));
    }
}

}  // namespace
}  // namespace engine
