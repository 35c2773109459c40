// Descriptions broken at their spaces into lines as wide as their text's rectangle.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/ui/widgets/TextWrap.h"
#include "tests/engine/ui/UiTestKit.h"

namespace {
using namespace game;

class TextWrapTest : public engine::testing::EngineFixture {};

TEST_F(TextWrapTest, LinesBreakAtSpacesWhereTheNextWordWouldRunPastTheRectangle) {
    engine::GameObject* go = uikit::box(uikit::canvas(), "Description", {540, 960}, {100, 200});
    auto* text = go->addComponent<engine::Text>();
    text->setFontSize(20);
    // Ten characters across, as the text itself measures them.
    text->setText("0123456789");
    // The half unit of slack keeps a line of exactly the measured width from breaking through
    // rounding.
    go->rectTransform()->setSizeDelta({text->preferredWidth() + 0.5f, 200});
    const struct {
        const char* content;
        const char* shown;
    } cases[] = {
        {"short", "short"},
        {"one two three four", "one two\nthree four"},
        {"unbreakable word", "unbreakable\nword"},
        {"first\nsecond line here", "first\nsecond\nline here"},
        {"", ""},
    };
    // A break replaces the space, so no line starts or ends with one. "one two" fits, and adding
    // "three" would not. A word wider than the rectangle stays whole on its own line, and breaks
    // already in the text are kept and start a new count.
    for (const auto& c : cases) {
        setTextWrapped(*text, c.content);
        EXPECT_EQ(text->text(), c.shown) << c.content;
    }
}

// With zero width no word could fit, so the text is set without breaks instead of one word to a
// line.
TEST_F(TextWrapTest, ARectangleWithoutWidthTakesTheTextAsItIs) {
    engine::GameObject* go = uikit::box(uikit::canvas(), "Description", {540, 960}, {0, 100});
    auto* text = go->addComponent<engine::Text>();
    setTextWrapped(*text, "one two three four");
    EXPECT_EQ(text->text(), "one two three four");
}

}  // namespace
