// The game's buttons: extra pictures and the label tinted with the button's state, by its own colours or
// by a second block, and the positive/negative pair.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "src/ui/widgets/ButtonMultiGraphic.h"
#include "src/ui/widgets/ButtonText.h"
#include "src/ui/widgets/ButtonTextNode.h"

namespace {
using namespace game;
using engine::Color;
using engine::GameObject;

class ButtonTest : public engine::testing::EngineFixture {
protected:
    // Builds a button under a canvas that is created on first use and shared by the test's
    // buttons. The pressed colour is mid grey with a multiplier of 1, so a finished press reads
    // exactly 0.5 in each colour channel. The null entry after the extra image makes tinting meet
    // a missing graphic.
    template <class B>
    B* button(const char* name, engine::Image** extra) {
        if (!canvas) canvas = GameObject::createUi("Canvas")->addComponent<engine::Canvas>();
        GameObject* go = GameObject::createUi(name, canvas->gameObject()->transform());
        auto* target = go->addComponent<engine::Image>();
        auto* b = go->addComponent<B>();
        b->setTargetGraphic(target);
        engine::ColorBlock block = b->colors();
        block.pressedColor = {0.5f, 0.5f, 0.5f, 1};
        block.colorMultiplier = 1;
        block.fadeDuration = 0.2f;
        b->setColors(block);
        *extra = GameObject::createUi("extra", go->transform())->addComponent<engine::Image>();
        b->listExtraGraphic.push_back(*extra);
        b->listExtraGraphic.push_back(nullptr);
        return b;
    }
    engine::Canvas* canvas = nullptr;
    // Calls the handler directly with default event data, so no pointer position or hit test is
    // involved.
    static void press(engine::Selectable* b) {
        engine::PointerEventData data;
        b->onPointerDown(data);
    }
};

TEST_F(ButtonTest, PressingFadesTheLabelAndExtrasToThePressedColour) {
    engine::Image* extra = nullptr;
    auto* b = button<ButtonText>("Play", &extra);
    b->m_Text = GameObject::createUi("label", b->gameObject()->transform())->addComponent<engine::Text>();
    press(b);
    stepSeconds(0.1);
    // Half of the 0.2 s fade has passed, so the tint lies between white's 1 and the pressed 0.5;
    // the next 0.15 s carry it past the end.
    EXPECT_GT(extra->tintColor().r, 0.5f);
    EXPECT_LT(extra->tintColor().r, 1);
    stepSeconds(0.15);
    EXPECT_FLOAT_EQ(extra->tintColor().r, 0.5f);
    EXPECT_FLOAT_EQ(b->m_Text->tintColor().r, 0.5f);
}

TEST_F(ButtonTest, WithoutSyncTheSecondBlockRules) {
    engine::Image* extra = nullptr;
    auto* b = button<ButtonText>("Play", &extra);
    b->m_Text = GameObject::createUi("label", b->gameObject()->transform())->addComponent<engine::Text>();
    b->syncColorTint = false;
    b->m_TextColorBlock.pressedColor = Color::red();
    // With no fade the red shows after a single step, while the target graphic still needs its own
    // block's 0.2 s to reach 0.5.
    b->m_TextColorBlock.fadeDuration = 0;
    press(b);
    step();
    EXPECT_EQ(extra->tintColor(), Color::red());
    EXPECT_EQ(b->m_Text->tintColor(), Color::red());
    stepSeconds(0.3);
    EXPECT_FLOAT_EQ(b->targetGraphic()->tintColor().r, 0.5f);
}

TEST_F(ButtonTest, ALabelLessTextButtonTintsNoExtrasButAMultiGraphicDoes) {
    engine::Image* textExtra = nullptr;
    auto* text = button<ButtonText>("NoLabel", &textExtra);
    engine::Image* multiExtra = nullptr;
    auto* multi = button<ButtonMultiGraphic>("Multi", &multiExtra);
    press(text);
    press(multi);
    stepSeconds(0.3);
    // m_Text was never set on this button, and without it ButtonText leaves its extras white even
    // after the fade time.
    EXPECT_EQ(textExtra->tintColor(), Color::white());
    EXPECT_FLOAT_EQ(multiExtra->tintColor().r, 0.5f);
}

TEST_F(ButtonTest, NormalTintChangesAloneAndLabelsAreOptional) {
    engine::Image* extra = nullptr;
    auto* b = button<ButtonText>("Play", &extra);
    b->setColorTintNormal(Color::red());
    EXPECT_EQ(b->colors().normalColor, Color::red());
    EXPECT_FLOAT_EQ(b->colors().pressedColor.r, 0.5f);
    // With no label set, the call has nothing to write to and must simply return.
    b->setText("ignored");
    b->addToListExtraGraphic(nullptr);
    // The two entries come from button(), which pushes the image and a null straight into the
    // list. The adder drops null but takes the same image twice, hence 3 below.
    EXPECT_EQ(b->listExtraGraphic.size(), 2u);
    b->addToListExtraGraphic(extra);
    EXPECT_EQ(b->listExtraGraphic.size(), 3u);
}

TEST_F(ButtonTest, ATextNodeShowsOneSide) {
    engine::Image* extra = nullptr;
    auto* node = GameObject::create("Node")->addComponent<ButtonTextNode>();
    node->buttonPositive = button<ButtonText>("Yes", &extra);
    node->buttonNegative = button<ButtonText>("No", &extra);
    node->buttonPositive->m_Text = GameObject::createUi("l", node->buttonPositive->gameObject()->transform())->addComponent<engine::Text>();
    node->setPositive(false);
    EXPECT_FALSE(node->buttonPositive->gameObject()->activeSelf());
    EXPECT_TRUE(node->buttonNegative->gameObject()->activeSelf());
    // The positive label receives the text although its button is hidden, and the negative button,
    // which has no label, does not get in the way.
    node->setText("Go");
    EXPECT_EQ(node->buttonPositive->uiText()->text(), "Go");
    node->setInactive();
    EXPECT_FALSE(node->buttonNegative->gameObject()->activeSelf());
}

}  // namespace
