// World bars and progress sliders: fill widths, clamping, and the fulfilled picture switch.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "src/ui/widgets/ProgressBarNonCanvasSliced.h"
#include "src/ui/widgets/SliderTextSpriteTrigger.h"

namespace {
using namespace game;
using engine::GameObject;

// Builds bars in code and checks the sizes and colours they end up with. The bar helper wires a
// background and a fill renderer into one bar; a test then drives it through setValue or setWidth
// and reads the fill back. The last test leaves the world bar for a UI slider, whose trigger swaps
// the look of the fill image once the value reaches full.
class BarTest : public engine::testing::EngineFixture {
protected:
    ProgressBarNonCanvasSliced* bar(float width, float padding) {
        GameObject* go = GameObject::create("Bar");
        auto* b = go->addComponent<ProgressBarNonCanvasSliced>();
        for (auto** r : {&b->background, &b->fill}) {
            *r = GameObject::create("part", go->transform())->addComponent<engine::SpriteRenderer>();
            (*r)->setDrawMode(engine::SpriteDrawMode::Sliced);
            (*r)->setSize({width, 0.2f});
        }
        b->width = width;
        b->fillWidthPadding = padding;
        return b;
    }
};

TEST_F(BarTest, FillWidthsTable) {
    struct Row {
        float value;
        float stored;
        float fill;
    };
    // The fill is the width times the stored value, less the padding on both sides: 2 * 0.5 - 2 *
    // 0.1 = 0.8. Values outside 0 to 1 are clamped before they are stored. At 0.05 the sum is 0.1
    // - 0.2, below zero, so the fill stops at its floor of 0.015 while the value stays 0.05.
    const Row rows[] = {{1.4f, 1, 1.8f}, {1, 1, 1.8f}, {0.5f, 0.5f, 0.8f}, {0, 0, 0.015f}, {-0.2f, 0, 0.015f}, {0.05f, 0.05f, 0.015f}};
    auto* b = bar(2, 0.1f);
    for (const Row& row : rows) {
        b->setValue(row.value);
        EXPECT_FLOAT_EQ(b->value(), row.stored) << row.value;
        EXPECT_FLOAT_EQ(b->fillSizeX(), row.fill) << row.value;
        EXPECT_FLOAT_EQ(b->fill->size().y, 0.2f);
    }
}

TEST_F(BarTest, SetWidthDrawsTheFullFillUntilTheNextValue) {
    auto* b = bar(2, 0.1f);
    b->setValue(0.3f);
    // The new width is drawn as if the bar were full, 4 - 0.2 = 3.8, though the stored 0.3 is
    // kept.
    b->setWidth(4);
    EXPECT_FLOAT_EQ(b->background->size().x, 4);
    EXPECT_FLOAT_EQ(b->fillSizeX(), 3.8f);
    EXPECT_FLOAT_EQ(b->value(), 0.3f);
    b->setValue(0.5f);
    EXPECT_FLOAT_EQ(b->fillSizeX(), 1.8f);
}

TEST_F(BarTest, TheFillColourIsTheFills) {
    auto* b = bar(1, 0);
    b->setFillColor(engine::Color::red());
    EXPECT_EQ(b->fill->color(), engine::Color::red());
    EXPECT_EQ(b->background->color(), engine::Color::white());
}

TEST_F(BarTest, ASpriteTriggerSwitchesAtFull) {
    GameObject* go = GameObject::createUi("Slider");
    auto* slider = go->addComponent<engine::Slider>();
    GameObject* area = GameObject::createUi("Fill Area", go->transform());
    GameObject* fill = GameObject::createUi("Fill", area->transform());
    auto* image = fill->addComponent<engine::Image>();
    slider->setFillRect(fill->getComponent<engine::RectTransform>());
    GameObject::createUi("Label", go->transform())->addComponent<engine::Text>();
    auto* trigger = go->addComponent<SliderTextSpriteTrigger>();
    trigger->reset();
    ASSERT_EQ(trigger->imageFill, image);
    ASSERT_NE(trigger->textProgress, nullptr);
    trigger->unfulfilled.color = engine::Color::blue();
    trigger->fulfilled.color = engine::Color::green();
    // Black is neither state's colour, so the checks below also fail if the listener is not
    // called. They require the picture to be switched before listeners hear the new value.
    engine::Color seenAtChange = engine::Color::black();
    slider->onValueChanged.addListener([&](float) { seenAtChange = image->color(); });
    trigger->setValue(0.99f);
    EXPECT_EQ(image->color(), engine::Color::blue());
    EXPECT_EQ(seenAtChange, engine::Color::blue());
    trigger->setValue(1);
    EXPECT_EQ(image->color(), engine::Color::green());
    EXPECT_EQ(seenAtChange, engine::Color::green());
    EXPECT_FLOAT_EQ(trigger->value(), 1);
    trigger->setText("3/3");
    EXPECT_EQ(trigger->textProgress->text(), "3/3");
}

}  // namespace
