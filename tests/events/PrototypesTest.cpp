/*
 * Drives two minigame popups by calling their handlers directly and reading back their public
 * state. The grid test builds its cells by hand and then activates the object, which sets off the
 * numbering and the draw. The rhythm test fills a list of points, starts a round and lets
 * simulated time carry the line to its end point.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "src/events/minigames/PopupMine.h"
#include "src/events/minigames/PopupRhythm.h"

namespace game {
namespace {

class Prototypes : public engine::testing::EngineFixture {};

TEST_F(Prototypes, TheGridNumbersItsCellsAndDrawsFiveShapesInside) {
    engine::GameObject* go = engine::GameObject::create("Grid");
    // The object stays inactive until its rows are filled: the checks after setActive(true) expect
    // numbered cells and finished draws with no step in between.
    go->setActive(false);
    auto* mine = go->addComponent<PopupMine>();
    mine->listRow.resize(3);
    // The rows get 2, 3 and 4 cells, so the last cell is row 2, column 3, and a column limit has
    // to be looked up per row.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2 + r; ++c)
            mine->listRow[static_cast<std::size_t>(r)].listCol.emplace_back(
                engine::GameObject::create("C", go->transform())->addComponent<CellMine>());
    go->setActive(true);
    EXPECT_EQ(mine->listRow[2].listCol[3]->row(), 2);
    EXPECT_EQ(mine->listRow[2].listCol[3]->col(), 3);
    ASSERT_EQ(mine->draws().size(), static_cast<std::size_t>(PopupMine::COUNT_TREASURE));
    for (const auto& d : mine->draws()) {
        // An ASSERT, because the next line indexes listRow with this value.
        ASSERT_LT(d.row, 3);
        EXPECT_LT(d.col, static_cast<int>(mine->listRow[static_cast<std::size_t>(d.row)].listCol.size()));
    }
    EXPECT_EQ(mine->player(), nullptr);
}

TEST_F(Prototypes, RhythmHidesSixPointsAndTheLineSetsOffOnce) {
    auto* rhythm = engine::GameObject::create("Rhythm")->addComponent<PopupRhythm>();
    // Keeps its own pointers, since the popup drops the hidden points from its list: 9 less 6
    // leaves 3.
    std::vector<engine::GameObject*> points;
    for (int i = 0; i < 9; ++i) {
        points.push_back(engine::GameObject::create("P" + std::to_string(i)));
        rhythm->listPointInHand.emplace_back(points.back());
    }
    rhythm->onClickStart();
    int hidden = 0;
    for (auto* p : points) hidden += p->activeSelf() ? 0 : 1;
    EXPECT_EQ(hidden, 6);
    EXPECT_EQ(rhythm->listPointInHand.size(), 3u);
    engine::GameObject* end = engine::GameObject::create("End");
    end->transform()->setPosition({4, 0, 0});
    rhythm->pointEndLine = end;
    rhythm->line = engine::GameObject::create("Line")->addComponent<Line>();
    rhythm->onClickPress();
    EXPECT_TRUE(rhythm->isMoving);
    stepSeconds(2.1);
    EXPECT_NEAR(rhythm->line->transform()->position().x, 4, 1e-3);
}

}  // namespace
}  // namespace game
