// The boss hunt's card selection: five picks at level 3 in pick order, no pick offered again, one pick a
// round, and an end even when the design holds too few cards.
#include <algorithm>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "src/events/dungeons/PopupExpeditionTeam.h"
#include "src/events/dungeons/PopupSelectMagicCard.h"
#include "tests/events/DungeonFixture.h"

namespace game::testing {
namespace {

class DungeonCardSelectionTest : public DungeonFixture {
protected:
    void SetUp() override { makeMainPlayer(); }
    // Picks the first offer of each round as soon as it takes taps, until the picker opens.
    PopupExpeditionTeam* pickAll(PopupSelectMagicCard* popup, std::vector<std::vector<const MagicCardAsset*>>& offered) {
        engine::Ref<PopupSelectMagicCard> ref(popup);
        int lastRound = 0;
        for (int i = 0; i < 120 * 60; ++i) {
            step();
            if (PopupExpeditionTeam* team = PopupExpeditionTeam::instance()) return team;
            if (!ref) continue;
            ILvSelectMagicCard* first = ref->listSelectMagicCard.front().get();
            if (ref->round != lastRound) {
                lastRound = ref->round;
                offered.push_back(ref->listCardOffered);
            }
            if (first->canSelect() && !ref->isRoundDone) first->onClickButtonSelect();
        }
        return nullptr;
    }
};

TEST_F(DungeonCardSelectionTest, FivePicksAtLevelThreeGoOnToThePicker) {
    engine::Random::initState(7);
    auto* popup = CanvasGlobal::instance()->showPopup<PopupSelectMagicCard>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->onBackPress());
    std::vector<std::vector<const MagicCardAsset*>> offered;
    PopupExpeditionTeam* team = pickAll(popup, offered);
    ASSERT_NE(team, nullptr);
    ASSERT_TRUE(team->listMagicCardStarHolderBuff.has_value());
    const auto& cards = *team->listMagicCardStarHolderBuff;
    ASSERT_EQ(cards.size(), 5u);
    ASSERT_EQ(offered.size(), 5u);
    for (std::size_t r = 0; r < cards.size(); ++r) {
        EXPECT_EQ(cards[r].starCount, 3);
        EXPECT_EQ(cards[r].magicCardAsset, offered[r].front());
        // Within a round no card twice; later rounds never offer an earlier pick.
        EXPECT_EQ(std::set<const MagicCardAsset*>(offered[r].begin(), offered[r].end()).size(), offered[r].size());
        for (std::size_t later = r + 1; later < offered.size(); ++later)
            EXPECT_EQ(std::count(offered[later].begin(), offered[later].end(), cards[r].magicCardAsset), 0);
    }
    EXPECT_EQ(team->dungeonType, DungeonType::BossHunt);
    EXPECT_EQ(team->level, 0);
}

TEST_F(DungeonCardSelectionTest, AShortPoolIsToppedUpAndAnEmptyOneEndsTheRounds) {
    auto* popup = CanvasGlobal::instance()->showPopup<PopupSelectMagicCard>();
    const auto& all = PersistenceAsset::instance().listMagicCard;
    ASSERT_GE(all.size(), 4u);
    // All but two cards already picked: the round offers those two, whatever grade it drew.
    for (std::size_t i = 0; i + 2 < all.size(); ++i) popup->listCardSelected.emplace_back(&all[i], 3);
    for (int draw = 0; draw < 20; ++draw) {
        const auto offers = popup->drawOffers(3);
        ASSERT_EQ(offers.size(), 2u);
        EXPECT_NE(std::find(offers.begin(), offers.end(), &all[all.size() - 1]), offers.end());
    }
    popup->listCardSelected.emplace_back(&all[all.size() - 2], 3);
    popup->listCardSelected.emplace_back(&all[all.size() - 1], 3);
    EXPECT_TRUE(popup->drawOffers(3).empty());
    // With nothing left to deal the selection still hands over.
    popup->round = 0;
    std::vector<std::vector<const MagicCardAsset*>> offered;
    EXPECT_NE(pickAll(popup, offered), nullptr);
}

}  // namespace
}  // namespace game::testing
