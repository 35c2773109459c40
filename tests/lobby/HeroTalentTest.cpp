// The talent tab of the hero information: rows that unlock at every fifth level, and its level-up button,
// which stops at the level store's top like the window's own.
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/lobby/progression/PanelTalents.h"
#include "src/lobby/progression/PopupHeroInfo.h"
#include "tests/lobby/HeroScreensFixture.h"

namespace game {
namespace {

// These tests cover the talent tab of the hero information: which rows are shown and unlocked, how
// the two prices are laid out, and the tab's own level-up button. Each test sets the hero's level,
// opens the window and works on its talent panel directly. The button spends from the same card
// and gold stores as the window's level-up and raises the same hero level. The rows follow that
// level, so a level-up made here can unlock one while the panel is open.
class HeroTalents : public testing::HeroScreensFixture {
protected:
    // Returns null if the window did not come up, so callers assert on the result before using it.
    PanelTalents* open(int heroId) {
        PopupHeroInfo* info = PopupHeroInfo::show(hero(heroId));
        step(2);
        return info ? info->panelTalents : nullptr;
    }
    static bool locked(const IlvHeroTalent* row) { return row->makerLocked->activeSelf(); }
};

TEST_F(HeroTalents, RowsUnlockAtEveryFifthLevel) {
    const int heroId = 2;
    // Three talent entries are needed for rows 0 and 1 both to be shown, because a hero shows one
    // row fewer than it has entries.
    ASSERT_GE(hero(heroId).skillUpgrade.size(), 3u);
    const struct {
        int level;
        // Row 0 unlocks at level 5 and row 1 at level 10, and true means locked. Levels 4 and 9
        // sit just below each limit, to catch a check that is off by one.
        bool row0, row1;
    } rows[] = {{1, true, true}, {4, true, true}, {5, false, true}, {9, false, true}, {10, false, false}, {25, false, false}};
    for (const auto& row : rows) {
        HeroHelper::heroLevels().setLevel(heroId, row.level);
        PanelTalents* panel = open(heroId);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(locked(panel->listItemTalent[0]), row.row0) << "level " << row.level;
        EXPECT_EQ(locked(panel->listItemTalent[1]), row.row1) << "level " << row.level;
        PopupHeroInfo::instance()->Close();
        // The closing animation is given 60 frames to finish before the window is opened again at
        // another level.
        step(60);
    }
    PanelTalents* panel = open(heroId);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(panel->listItemTalent[static_cast<std::size_t>(i)]->levelToUnlock, 5 * (i + 1));
    // Rows past the hero's talent texts are not shown.
    for (std::size_t i = 0; i < panel->listItemTalent.size(); ++i)
        EXPECT_EQ(panel->listItemTalent[i]->gameObject()->activeSelf(), i + 1 < hero(heroId).skillUpgrade.size()) << i;
}

TEST_F(HeroTalents, AHeroNotOwnedShowsEveryRowLockedAndNoLevelUp) {
    PanelTalents* panel = open(23);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isOwned);
    for (IlvHeroTalent* row : panel->listItemTalent) {
        // Rows beyond the hero's talents are hidden, and their lock state does not matter.
        if (row->gameObject()->activeSelf()) {
            EXPECT_TRUE(locked(row));
        }
    }
    EXPECT_FALSE(panel->buttonUpgrade->gameObject()->activeSelf());
}

// The level-up's two prices are bare numbers without what they count: each has its picture just left of it,
// on its own line, the cards' the hero's own.
TEST_F(HeroTalents, EachPriceHasThePictureOfWhatItCountsBesideIt) {
    PanelTalents* panel = open(2);
    ASSERT_NE(panel, nullptr);
    // Returns the bottom left and top right corners in world space, which is enough to compare
    // places across different parents.
    auto rectOf = [](engine::Component* c) {
        engine::Vector3 corners[4];
        c->gameObject()->rectTransform()->getWorldCorners(corners);
        return std::pair{corners[0], corners[2]};
    };
    for (engine::Text* price : {panel->textPriceGold, panel->textPriceFragment}) {
        ASSERT_NE(price, nullptr);
        SCOPED_TRACE(price->gameObject()->name());
        const auto [low, high] = rectOf(price);
        const float middle = (low.y + high.y) / 2;
        const engine::Image* beside = nullptr;
        for (engine::Image* image : panel->getComponentsInChildren<engine::Image>()) {
            // Images without a sprite or with the plain white one are just coloured areas, so they
            // do not count as pictures.
            if (!image->sprite() || image->sprite() == engine::Sprite::white()) continue;
            const auto [a, b] = rectOf(image);
            // The picture must cross the price's middle height, and its right edge must lie at
            // most 80 units left of the price, with 1 unit of overlap allowed. For a price
            // starting at x 200, the edge may be anywhere from 120 to 201.
            if (a.y <= middle && middle <= b.y && b.x <= low.x + 1 && b.x >= low.x - 80) beside = image;
        }
        ASSERT_NE(beside, nullptr) << "no picture on its line, left of it";
        if (price == panel->textPriceFragment) {
            EXPECT_EQ(beside, panel->iconHeroFragment);
        }
    }
}

TEST_F(HeroTalents, ExactPriceLevelsUpAndTheRowsFollow) {
    HeroHelper::heroLevels().setLevel(2, 4);
    PanelTalents* panel = open(2);
    ASSERT_NE(panel, nullptr);
    // The prices are read from the open panel, so the purses hold exactly what it asks and must
    // end at zero.
    setGold(panel->goldPrice);
    giveCards(2, panel->upgradeCardCost);
    // The cards were changed without an event, so the panel is filled again before its button and
    // badge are checked.
    panel->init(hero(2));
    EXPECT_TRUE(panel->buttonUpgrade->interactable());
    EXPECT_TRUE(panel->alarm->activeSelf());
    EXPECT_TRUE(locked(panel->listItemTalent[0]));
    EXPECT_TRUE(panel->onClickUpgrade());
    EXPECT_EQ(level(2), 5);
    EXPECT_EQ(GoldResource::value(), 0);
    EXPECT_EQ(cards(2), 0);
    EXPECT_FALSE(locked(panel->listItemTalent[0])) << "the row hears the level-up";
    EXPECT_FALSE(panel->buttonUpgrade->interactable());
    EXPECT_EQ(lastToast(), engine::Texts::get("lobby.talents.levelUp"));
    // The handler is called directly, past the disabled button, so it has to check the price
    // itself.
    EXPECT_FALSE(panel->onClickUpgrade()) << "nothing left to pay with";
    EXPECT_EQ(level(2), 5);
}

TEST_F(HeroTalents, TheLevelUpStopsAtTheTopLevel) {
    HeroHelper::heroLevels().setLevel(2, HeroHelper::kMaxLevel);
    // Both purses are full, which leaves the top level as the one reason to refuse. The unchanged
    // cards at the end show that the refusal takes nothing.
    setGold(10000000);
    giveCards(2, 10000);
    PanelTalents* panel = open(2);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->buttonUpgrade->interactable());
    EXPECT_FALSE(panel->alarm->activeSelf());
    EXPECT_FALSE(panel->onClickUpgrade());
    EXPECT_EQ(level(2), HeroHelper::kMaxLevel);
    EXPECT_EQ(cards(2), 10000);
}

}  // namespace
}  // namespace game
