/*
 * Plays the statue popup through its public calls and judges it by coins, by OnPurchaseBonusCard
 * events and by how often the closing action runs. A test opens the popup with show, looks up a
 * cell by its kind because positions follow the random source, claims it, then steps time so that
 * delayed rewards can land. Cards is the listener that counts the granted cards. It lives on the
 * stack, so each test that registers it also removes it.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/events/minigames/MiniGameCanvas.h"
#include "src/events/minigames/PopupStatueOfFortune.h"
#include "src/events/minigames/PopupTreasure1.h"
#include "tests/events/MiniGameFixture.h"

namespace game {
namespace {

struct Cards : IEventListener<OnPurchaseBonusCard> {
    int heard = 0;
    std::vector<BonusCardId> ids;
    void OnEvent(OnPurchaseBonusCard e) override {
        ++heard;
        // An event without an asset still counts in heard but adds no id.
        if (e.asset) ids.push_back(e.asset->cardId);
        if (e.onComplete) e.onComplete();
    }
};

class Statue : public testing::MiniGameFixture {
protected:
    // Returns the cell's position, or -1 when no cell has the kind. Callers rely on all three
    // kinds being dealt, which the first test checks.
    int indexOf(PopupStatueOfFortune* statue, TileEvent kind) {
        for (int i = 0; i < 3; ++i)
            if (statue->listIlvItemStateOfFortune[static_cast<std::size_t>(i)]->tileEvent() == kind) return i;
        return -1;
    }
};

TEST_F(Statue, EveryOpeningShowsTheThreeKindsOnce) {
    for (unsigned seed = 1; seed <= 5; ++seed) {
        engine::Random::initState(seed);
        PopupStatueOfFortune* statue = PopupStatueOfFortune::show({});
        std::set<TileEvent> kinds;
        for (const auto& cell : statue->listIlvItemStateOfFortune) kinds.insert(cell->tileEvent());
        // With three cells, a repeated kind would leave the set one short and fail the comparison.
        EXPECT_EQ(kinds, (std::set<TileEvent>{TileEvent::Coin, TileEvent::Crock, TileEvent::Treasure1}));
        statue->Close();
        stepSeconds(1);
    }
}

TEST_F(Statue, OneClaimPaysItsRewardAndTheActionRunsOnce) {
    const int before = coins();
    int actions = 0;
    PopupStatueOfFortune* statue = PopupStatueOfFortune::show([&] { ++actions; });
    const int coin = indexOf(statue, TileEvent::Coin);
    statue->onClickClaim(coin);
    // No time passes between these clicks, so the first claim must block both the same cell and
    // another one at once. A second coin payment would show as 340 instead of 170.
    statue->onClickClaim(coin);
    statue->onClickClaim(indexOf(statue, TileEvent::Treasure1));
    stepSeconds(3);
    EXPECT_EQ(coins(), before + 170) << "one coin claim, no chest";
    EXPECT_EQ(actions, 1);
}

TEST_F(Statue, TheChestClaimComesAfterTheStatueAndACrockReachesTheSlots) {
    Cards cards;
    EventManager::AddListener<OnPurchaseBonusCard>(&cards);
    PopupStatueOfFortune* statue = PopupStatueOfFortune::show({});
    statue->onClickClaim(indexOf(statue, TileEvent::Crock));
    stepSeconds(1);
    EXPECT_EQ(cards.heard, 1);
    // Read after the crock claim so that the difference below holds the chest's pay alone.
    const int before = coins();
    statue = PopupStatueOfFortune::show({});
    statue->onClickClaim(indexOf(statue, TileEvent::Treasure1));
    EXPECT_TRUE(stepUntil([&] { return shown<PopupTreasure1>() != nullptr; }, 2));
    stepSeconds(3);
    EXPECT_EQ(coins(), before + 170);
    EventManager::RemoveListener<OnPurchaseBonusCard>(&cards);
}

// The crock draws among the cards the bar does not hold yet: with ten of eleven held every claim gives the
// eleventh, and with all held it gives nothing.
TEST_F(Statue, ACrockClaimGivesOnlyACardTheBarDoesNotHold) {
    Cards cards;
    EventManager::AddListener<OnPurchaseBonusCard>(&cards);
    // Expected events over eight claims: 8 when Discount is missing, since its hole is emptied
    // after each claim, and 0 when nothing is missing.
    const struct {
        std::set<BonusCardId> missing;
        int heard;
    } rows[] = {{{BonusCardId::Discount}, 8}, {{}, 0}};
    for (const auto& row : rows) {
        UiInGameHole* bar = barHoldingAllBut(row.missing);
        cards.heard = 0;
        cards.ids.clear();
        for (int claim = 0; claim < 8; ++claim) {
            PopupStatueOfFortune* statue = PopupStatueOfFortune::show({});
            statue->onClickClaim(indexOf(statue, TileEvent::Crock));
            stepSeconds(3);
            // The bar took the card: free its hole again for the next claim.
            for (const auto& hole : bar->listHoleItem)
                if (hole->bonusCardAsset() && row.missing.count(hole->bonusCardAsset()->cardId)) hole->setData(nullptr);
        }
        EXPECT_EQ(cards.heard, row.heard);
        for (BonusCardId id : cards.ids) EXPECT_TRUE(row.missing.count(id)) << static_cast<int>(id);
        // Removes this row's bar and steps a frame before the next row builds its own.
        engine::Object::destroy(bar->gameObject());
        step();
    }
    EventManager::RemoveListener<OnPurchaseBonusCard>(&cards);
}

TEST_F(Statue, ClosingWithoutAClaimGrantsNothingAndRunsTheActionOnce) {
    const int before = coins();
    int actions = 0;
    PopupStatueOfFortune* statue = PopupStatueOfFortune::show([&] { ++actions; });
    EXPECT_TRUE(statue->onBackPress());
    // The action is due even though nothing was claimed, so a caller waiting on it can go on.
    stepSeconds(2);
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(actions, 1);
}

}  // namespace
}  // namespace game
