// The windows' fixed layout, over every registered template: each title strip carries a text inside it and
// no text runs across its edges (titles once stood half out of their strips or under empty ones), and each
// caption a template gives a button fits the button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Template.h"
#include "engine/resources/TextTable.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/scenes/Scenes.h"

namespace game {
namespace {

void collectTexts(engine::Transform* t, std::vector<engine::Text*>& out) {
    if (auto* text = t->gameObject()->getComponent<engine::Text>()) out.push_back(text);
    for (int i = 0; i < t->childCount(); ++i) collectTexts(t->getChild(i), out);
}

// The vertical span of a rect in world units.
struct Span {
    float bottom, top;
};

Span spanOf(engine::RectTransform* rect) {
    engine::Vector3 c[4];
    rect->getWorldCorners(c);
    return {c[0].y, c[2].y};
}

class WindowLayout : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        engine::testing::EngineFixture::SetUp();
        engine::Texts::load(engine::Texts::defaultFile());
        registerScenes();
    }
};

TEST_F(WindowLayout, EveryTitleStripHoldsATextAndNoTextCrossesItsEdges) {
    int windows = 0;
    for (const std::string& path : engine::Templates::paths()) {
        if (!path.starts_with(std::string(ResourcePaths::kPopups) + "/")) continue;
        engine::GameObject* window = engine::Templates::find(path)->build();
        ASSERT_NE(window, nullptr) << path;
        engine::Transform* strip = window->transform()->find("TitleStrip");
        if (strip) {
            ++windows;
            const Span band = spanOf(strip->gameObject()->rectTransform());
            std::vector<engine::Text*> texts;
            collectTexts(window->transform(), texts);
            int inside = 0;
            for (engine::Text* text : texts) {
                // A line of text is its font size times the line height, around the middle of its rect.
                const Span rect = spanOf(text->gameObject()->rectTransform());
                const float middle = (rect.bottom + rect.top) / 2;
                const float half = static_cast<float>(text->fontSize()) * engine::Text::kLineHeight / 2;
                const Span line{middle - half, middle + half};
                if (line.bottom >= band.bottom && line.top <= band.top) {
                    ++inside;
                    continue;
                }
                EXPECT_FALSE(line.top > band.bottom && line.bottom < band.top)
                    << path << ": " << text->gameObject()->name() << " runs across the title strip's edge";
            }
            EXPECT_GT(inside, 0) << path << ": the title strip holds no text";
        }
        engine::Object::destroy(window);
    }
    EXPECT_GT(windows, 50) << "the walk found the windows";
}

TEST_F(WindowLayout, EveryFixedButtonCaptionFitsItsButton) {
    int captions = 0;
    for (const std::string& path : engine::Templates::paths()) {
        engine::GameObject* root = engine::Templates::find(path)->build();
        ASSERT_NE(root, nullptr) << path;
        if (root->rectTransform()) engine::LayoutRebuilder::forceRebuildLayoutImmediate(root->rectTransform());
        std::vector<engine::Text*> texts;
        collectTexts(root->transform(), texts);
        for (engine::Text* text : texts) {
            engine::Transform* parent = text->transform()->parent();
            if (text->text().empty() || !parent || !parent->gameObject()->getComponent<engine::Button>()) continue;
            engine::Vector3 c[4];
            parent->gameObject()->rectTransform()->getWorldCorners(c);
            const float width = c[2].x - c[0].x, height = c[2].y - c[0].y;
            if (width <= 0) continue;  // sized by a layout only once placed
            ++captions;
            const engine::Vector3 scale = text->transform()->lossyScale();
            EXPECT_LE(text->preferredWidth() * scale.x, width + 1) << path << ": \"" << text->text() << "\" is wider than its button";
            EXPECT_LE(text->preferredHeight() * scale.y, height + 1) << path << ": \"" << text->text() << "\" is taller than its button";
        }
        engine::Object::destroy(root);
    }
    EXPECT_GT(captions, 100) << "the walk found the buttons";
}

}  // namespace
}  // namespace game
