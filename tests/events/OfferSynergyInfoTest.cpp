/*
 * Checks the window that lists the elements' synergies and the tier the party reaches in each. A
 * test starts a run with chosen heroes, calls open, and then looks up rows by element; open has to
 * come first because row searches the popup it stored. The reached tier is read as a threshold of
 * 0, 2 or 4, and the texts are compared with the same formats the window uses. The last test
 * checks that the run's clock stands while the window is up.
 */
#include <gtest/gtest.h>

#include "src/events/shops/ILvInformationBuff.h"
#include "src/events/shops/PopupInformationBuff.h"
#include "src/ui/widgets/ItemNode.h"
#include "tests/events/OfferFixture.h"

namespace game {
namespace {

class SynergyInfo : public testing::OfferFixture {
protected:
    PopupInformationBuff* open() {
        popup = dynamic_cast<PopupInformationBuff*>(CanvasGlobal::instance()->showPopupInformationBuff());
        return popup;
    }
    ILvInformationBuff* row(Elemental e) {
        for (const auto& r : popup->listILvBuff)
            if (r->elemental == e) return r.get();
        // Null means the window has no row for the element; the tests use the result without
        // checking, so they ask only for elements it lists.
        return nullptr;
    }
    // The text a tier format gives before its lines.
    static std::string head(std::string_view key, int tier, Elemental e) {
        // The control character stands in for the lines and marks where they would begin.
        // Everything before it is kept, so "A", marker, "B" gives "A"; without a marker find
        // returns npos and the whole text is kept.
        const std::string full =
            CommonUtils::FormatString(engine::Texts::get(key), tier, engine::Texts::get("offers.synergy.name." + enumName(e)), "\x01");
        return full.substr(0, full.find('\x01'));
    }
    PopupInformationBuff* popup = nullptr;
};

// Hero 4, 8 and 16 are Fire heroes, 20 too; hero 1 is Light, 9 Light.
TEST_F(SynergyInfo, ThreeFireHeroesPutTheActiveFireRowOnTop) {
    startOffers({4, 8, 16});
    ASSERT_NE(open(), nullptr);
    ILvInformationBuff* fire = row(Elemental::Fire);
    EXPECT_TRUE(fire->isActive());
    // Three heroes pass the tier of 2 but fall short of 4, so the threshold stays at 2.
    EXPECT_EQ(fire->threshold(), 2);
    // Sibling index 0 is the first child of the layout, which puts the row on top.
    EXPECT_EQ(fire->transform()->siblingIndex(), 0);
    EXPECT_TRUE(fire->active->activeSelf());
    EXPECT_FALSE(fire->itemBg->isPositive());
    EXPECT_FALSE(fire->itemFrame->isPositive());
    EXPECT_NE(fire->description->text(), "");
    ILvInformationBuff* water = row(Elemental::Water);
    EXPECT_FALSE(water->isActive());
    EXPECT_TRUE(water->itemBg->isPositive());
    EXPECT_EQ(water->description->text(), "");
}

struct TierRow {
    std::vector<int> party;
    Elemental element;
    int threshold;
};
class SynergyTiers : public SynergyInfo, public ::testing::WithParamInterface<TierRow> {};

TEST_P(SynergyTiers, TheActiveTierIsTheLargestReached) {
    startOffers(GetParam().party);
    open();
    // The threshold is the highest tier reached, not the number of heroes: five Fire heroes give
    // 4, and a single one gives 0 and an inactive row.
    EXPECT_EQ(row(GetParam().element)->threshold(), GetParam().threshold);
    EXPECT_EQ(row(GetParam().element)->isActive(), GetParam().threshold > 0);
}
INSTANTIATE_TEST_SUITE_P(Table, SynergyTiers,
                         ::testing::Values(TierRow{{4}, Elemental::Fire, 0}, TierRow{{4, 8}, Elemental::Fire, 2},
                                           TierRow{{4, 8, 16, 20, 33}, Elemental::Fire, 4},
                                           TierRow{{1}, Elemental::Light, 0}, TierRow{{1, 9}, Elemental::Light, 2},
                                           TierRow{{2}, Elemental::Shadow, 0}));

TEST_F(SynergyInfo, TheTierTextsUseTheActiveFormatOnlyForTheCurrentTier) {
    startOffers({4, 8, 16, 20, 33});
    open();
    ILvInformationBuff* fire = row(Elemental::Fire);
    // Five Fire heroes make 4 the current tier. The tier of 2 is reached as well, yet its text has
    // to use the inactive format.
    const std::string active = head("offers.synergy.tierActive", 4, Elemental::Fire);
    const std::string inactive = head("offers.synergy.tierInactive", 2, Elemental::Fire);
    // An empty prefix would match any text, so both are checked before they are used.
    ASSERT_FALSE(active.empty());
    ASSERT_FALSE(inactive.empty());
    EXPECT_EQ(fire->x4Text->text().rfind(active, 0), 0u) << fire->x4Text->text();
    EXPECT_EQ(fire->x2Text->text().rfind(inactive, 0), 0u) << fire->x2Text->text();
}

TEST_F(SynergyInfo, LightAndShadowShowOneTier) {
    startOffers({1, 9});
    open();
    EXPECT_FALSE(row(Elemental::Light)->x4Text->gameObject()->activeSelf());
    EXPECT_FALSE(row(Elemental::Shadow)->x4Text->gameObject()->activeSelf());
    // The Fire row is the counterpart: its second tier text shows, so the two hidden ones are not
    // just a window that hides them all.
    EXPECT_TRUE(row(Elemental::Fire)->x4Text->gameObject()->activeSelf());
    EXPECT_NE(row(Elemental::Light)->x2Text->text(), "");
}

TEST_F(SynergyInfo, TheRunClockStandsWhileOpenAndGoesOnAfterClosing) {
    startOffers({4});
    open();
    const float at = run->time();
    stepSeconds(2);
    EXPECT_TRUE(run->isPaused());
    // An exact comparison of floats works here because a paused clock adds nothing to its value.
    EXPECT_EQ(run->time(), at);
    popup->Close();
    stepSeconds(1);
    EXPECT_FALSE(run->isPaused());
    stepSeconds(0.5);
    // Part of the second after Close goes to the closing itself, so the check counts on only 0.3
    // of the last half second.
    EXPECT_GT(run->time(), at + 0.3f);
}

}  // namespace
}  // namespace game
