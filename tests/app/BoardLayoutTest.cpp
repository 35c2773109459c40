// The board under the head-up display: in every round of the first stage, the boss round too, each tile
// stands clear of the display's controls above and below the board (the boss round's ring once slid under
// the wave-bonus button and the roll counter), and what comes up over it is readable there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/resources/TextTable.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineFixture.h"
#include "engine/render/PanelPainter.h"
#include "engine/render/Sprite.h"
#include "engine/resources/ArtTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "src/battle/presentation/MetaWaveBonus.h"
#include "src/board/map/Round.h"
#include "src/board/tutorial/TutorialGameplay.h"
#include "src/board/map/Tile.h"
#include "src/scenes/SceneKit.h"
#include "src/scenes/Scenes.h"
#include "tests/app/ScreenAudit.h"

namespace game {
namespace {

constexpr float kTileHalf = 80;  // screen pixels: a tile's picture is 160 across

struct Span {
    float bottom, top;
};

class BoardLayout : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        engine::testing::EngineFixture::SetUp();
        engine::Texts::load(engine::Texts::defaultFile());
        registerScenes();
        openNamedScene("GamePlay");
        stepSeconds(2);
        hud = engine::GameObject::find("Hud");
        ASSERT_NE(hud, nullptr);
    }

    // A rect of the head-up display in screen pixels, measured against the display's own full-screen root.
    Span screenSpan(const std::string& name) const {
        engine::Transform* t = hud->transform()->find(name);
        EXPECT_NE(t, nullptr) << name;
        if (!t) return {0, 0};
        engine::Vector3 root[4], rect[4];
        hud->rectTransform()->getWorldCorners(root);
        t->gameObject()->rectTransform()->getWorldCorners(rect);
        const float h = static_cast<float>(engine::Screen::height());
        auto toScreen = [&](float y) { return (y - root[0].y) / (root[1].y - root[0].y) * h; };
        return {toScreen(rect[0].y), toScreen(rect[1].y)};
    }

    engine::GameObject* hud = nullptr;
};

TEST_F(BoardLayout, EveryRoundsTilesStandBetweenTheControlsAboveAndBelow) {
    const float ceiling = screenSpan("BonusCardBar").bottom;
    const float floor = std::max(screenSpan("ButtonWaveBonus").top, screenSpan(scenekit::kRollCounterName).top);
    ASSERT_GT(ceiling, floor);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);

    int rounds = 0;
    bool sawBoss = false;
    const bool walked = audit::forEachRoundOfStage1([&](int r, Round& round) {
        ++rounds;
        sawBoss = sawBoss || round.roundBoos();
        for (int i = 0; i < round.tileCount(); ++i) {
            const float y = camera->worldToScreenPoint(round.tileAt(i)->transform()->position()).y;
            EXPECT_GE(y - kTileHalf, floor) << "round " << r << " tile " << i << " runs under the controls below the board";
            EXPECT_LE(y + kTileHalf, ceiling) << "round " << r << " tile " << i << " runs under the bonus-card bar";
        }
    });
    ASSERT_TRUE(walked) << "no map of the first stage";
    EXPECT_GE(rounds, 2);
    EXPECT_TRUE(sawBoss) << "the first stage ends in a boss round";
}

// The first run's hint card stands in the middle of the board, where the wave-bonus list opens: the list the
// player asked for draws over the card, not under it.
TEST_F(BoardLayout, TheOpenedWaveBonusListDrawsOverTheFirstRunsHintCard) {
    engine::Transform* tutorial = hud->transform()->find(TutorialGameplay::kResourceName);
    ASSERT_NE(tutorial, nullptr) << "the first run shows its tutorial";
    engine::Transform* list = hud->transform()->find("MetaWaveBonus");
    ASSERT_NE(list, nullptr);
    MetaWaveBonus* history = list->gameObject()->getComponent<MetaWaveBonus>();
    ASSERT_NE(history, nullptr);
    history->onClickButtonWaveBonus();
    stepSeconds(1);
    ASSERT_TRUE(list->find("PanelHistory")->gameObject()->activeInHierarchy());
    EXPECT_GT(list->siblingIndex(), tutorial->siblingIndex());
}

// The numbers along the top of the display each have what they count just left of them on their line: the
// coins' and the diamonds' pictures, the party power's caption.
TEST_F(BoardLayout, TheTopCountersEachHaveAWordOrPictureOnTheirLine) {
    for (const char* counter : {"UiIngameCoin/Value", "UiInGameDiamond/Value", "UiAtkPower"}) {
        SCOPED_TRACE(counter);
        engine::Transform* number = hud->transform()->find(counter);
        ASSERT_NE(number, nullptr);
        bool told = false;
        for (engine::Graphic* g : hud->getComponentsInChildren<engine::Graphic>()) {
            engine::GameObject* go = g->gameObject();
            if (go == number->gameObject() || !go->rectTransform()) continue;
            const auto* image = dynamic_cast<engine::Image*>(g);
            const auto* words = dynamic_cast<engine::Text*>(g);
            const bool picture = image && image->sprite() && image->sprite() != engine::Sprite::white() && !image->sprite()->hasBorder();
            const bool caption = words && std::any_of(words->text().begin(), words->text().end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
            if (!picture && !caption) continue;
            engine::Vector3 rect[4], own[4];
            go->rectTransform()->getWorldCorners(rect);
            number->gameObject()->rectTransform()->getWorldCorners(own);
            // Just left of the number, clear of it, across its middle.
            const float gap = own[0].x - rect[2].x;
            const float width = own[2].x - own[0].x;
            const float y = (own[0].y + own[1].y) / 2;
            if (gap >= -1 && gap < width && rect[0].y <= y && y <= rect[1].y) told = true;
        }
        EXPECT_TRUE(told) << "nothing on its line says what it counts";
    }
}

// The run's notices that come up over the board (the roll prompt, the round banner, the extra time's
// countdown) stand on a filled backing: through a bare frame the tiles' pictures run into their words.
TEST_F(BoardLayout, TheNoticesOverTheBoardStandOnAFilledBacking) {
    const std::pair<const char*, const char*> backings[] = {{"RunFeedbackCanvas", "PanelNotifyTurnRollDice"},
                                                            {"RunFeedbackCanvas", "UiTitleGamePlay/Frame"},
                                                            {"Hud", "PanelCountExtendedTime"}};
    for (const auto& [root, path] : backings) {
        SCOPED_TRACE(path);
        engine::GameObject* canvas = engine::GameObject::find(root);
        ASSERT_NE(canvas, nullptr);
        engine::Transform* t = canvas->transform()->find(path);
        ASSERT_NE(t, nullptr);
        auto* image = t->gameObject()->getComponent<engine::Image>();
        ASSERT_NE(image, nullptr);
        // Its picture's fill, by the art table's panel style (the image's alpha comes and goes with the notice).
        const auto& sprite = image->sprite();
        ASSERT_NE(sprite, nullptr);
        // A sprite is named by the last part of its path in the art table.
        auto& table = engine().system<engine::ArtTable>();
        std::optional<engine::PanelStyle> style;
        for (const std::string& picture : table.paths())
            if (picture.ends_with("/" + sprite->name) && !table.find(picture)->panel.empty())
                style = engine::PanelPainter::find(table.find(picture)->panel);
        ASSERT_TRUE(style) << sprite->name << " is no panel";
        EXPECT_GE(style->fill.a, 0.85f) << sprite->name << ": its middle lets the board show through";
    }
}

}  // namespace
}  // namespace game
