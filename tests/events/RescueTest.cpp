/*
 * Checks the rescue minigame, where an axe slides up and down and a cut succeeds if it falls
 * between two height limits. Tests move those limits to force a hit or a miss, then step time
 * until the result appears. A success puts a hero in listRescuedHero, who joins the party when the
 * window closes or when the player retries through an ad. Sound is checked through the clips
 * recorded by the silent mixer, and handedBack counts the returns to the opener.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

#include "src/data/resources/FreeAdTicketResource.h"
#include "src/events/minigames/MiniGameCanvas.h"
#include "src/events/minigames/PopupRescue.h"
#include "src/ui/audio/SoundManager.h"
#include "tests/events/MiniGameFixture.h"

namespace game {
namespace {

class Rescue : public testing::MiniGameFixture {
protected:
    PopupRescue* open() {
        PopupRescue* rescue = PopupRescue::show([this] { ++handedBack; });
        step();
        return rescue;
    }
    // A window that covers every height, or none.
    static void setWindow(PopupRescue* rescue, bool everywhere) {
        // For a hit the limits are 5000 and -5000, wide enough for any height the axe reaches
        // here. For a miss the top limit is -5000 and the bottom -4000; with the top below the
        // bottom, no height can lie between them.
        rescue->limitTopCanCut->setAnchoredPosition({0, everywhere ? 5000.0f : -5000.0f});
        rescue->limitBottomCanCut->setAnchoredPosition({0, everywhere ? -5000.0f : -4000.0f});
    }
    std::set<int> partyIds() {
        std::set<int> ids;
        for (const auto& hero : player->listHero) ids.insert(hero->id());
        return ids;
    }
    void addSoundManager() {
        auto* manager = engine::GameObject::create("SoundManager")->addComponent<SoundManager>();
        // Four child sources are handed to the manager, with playOnAwake off so that they don't
        // start by themselves.
        for (int i = 0; i < 4; ++i) {
            auto* source = engine::GameObject::create("fx", manager->transform())->addComponent<engine::AudioSource>();
            source->playOnAwake = false;
            manager->soundSources.push_back(source);
        }
    }
    std::vector<std::string> played() {
        std::vector<std::string> clips;
        // The mixer's list isn't cleared between checks, so later expectations repeat the clips
        // heard earlier in the test.
        for (const auto& p : engine().system<engine::AudioSystem>().silentMixer().played()) clips.push_back(p.clip);
        return clips;
    }
    int handedBack = 0;
};

TEST_F(Rescue, ACutInTheFirstHalfSecondIsMadeAtTheTopHeight) {
    PopupRescue* rescue = open();
    const float top = rescue->moveTop->anchoredPosition().y;
    stepSeconds(0.3);
    // After 0.3 seconds the axe hasn't left the top yet.
    EXPECT_FLOAT_EQ(rescue->axe->anchoredPosition().y, top);
    setWindow(rescue, false);
    rescue->onClickButtonCut();
    EXPECT_TRUE(rescue->isCut);
    EXPECT_FALSE(rescue->isRescued);
}

TEST_F(Rescue, TheAxeMovesOnTheRunClock) {
    PopupRescue* rescue = open();
    const float top = rescue->moveTop->anchoredPosition().y;
    run->pause();
    stepSeconds(2);
    EXPECT_FLOAT_EQ(rescue->axe->anchoredPosition().y, top) << "paused";
    run->resume();
    // 0.6 seconds passes the opening half second, so the axe is already on its way down when the
    // first height is taken.
    stepSeconds(0.6);
    const float before = rescue->axe->anchoredPosition().y;
    EXPECT_LT(before, top) << "downward first";
    stepSeconds(0.1);
    const float oneSpeed = before - rescue->axe->anchoredPosition().y;
    // Goes back to the top so that the second sample is also taken on a downward stretch. The
    // height is read again after one step, which leaves that step out of the measurement.
    rescue->axe->setAnchoredPosition({0, top});
    GameHelper::setTimeScale(2);
    step();
    const float start = rescue->axe->anchoredPosition().y;
    stepSeconds(0.1);
    const float twoSpeed = start - rescue->axe->anchoredPosition().y;
    // The tolerance is a fifth of the normal distance, so a ratio between 1.8 and 2.2 passes.
    EXPECT_NEAR(twoSpeed, 2 * oneSpeed, 0.2f * oneSpeed);
    GameHelper::setTimeScale(1);
}

TEST_F(Rescue, ASuccessOffersAHeroWhoJoinsWhenTheWindowCloses) {
    // Takes one hero out before the rescue; the party must hold at least two for index 1 to exist.
    player->onRemoveHero(player->listHero[1].get());
    PopupRescue* rescue = open();
    setWindow(rescue, true);
    rescue->onClickButtonCut();
    EXPECT_TRUE(rescue->isRescued);
    stepSeconds(2.5);
    ASSERT_EQ(rescue->listRescuedHero.size(), 1u);
    // Id and star are copied now, because the offer belongs to a window that is about to close.
    const int id = rescue->listRescuedHero[0]->id();
    const int star = rescue->listRescuedHero[0]->star;
    rescue->Close();
    stepSeconds(1);
    EXPECT_TRUE(partyIds().count(id));
    for (const auto& hero : player->listHero)
        if (hero->id() == id) {
            EXPECT_EQ(hero->star, star) << "a held hero is replaced by the offer";
        }
    EXPECT_EQ(handedBack, 1);
}

// A cut flashes where the axe meets the chain; a good one sheds the chain's links and snaps, then the offered
// hero's own card comes with a chime. A retry clears them; a miss whooshes, and the loss sounds 1.5 s later.
TEST_F(Rescue, EachResultSoundsAndShowsItsEffectsAndTheOfferedHerosCard) {
    addSoundManager();
    // Tickets let onClickAdd retry without a real ad; one is spent for each retry.
    FreeAdTicketResource::setValue(2, true);
    PopupRescue* rescue = open();
    EXPECT_FALSE(rescue->fxCut->gameObject()->activeSelf());
    setWindow(rescue, true);
    rescue->onClickButtonCut();
    EXPECT_TRUE(rescue->fxCut->gameObject()->activeSelf());
    // The cut comes before the axe has started to move, so the flash is expected at the top
    // height.
    EXPECT_FLOAT_EQ(rescue->fxCut->anchoredPosition().y, rescue->moveTop->anchoredPosition().y);
    EXPECT_TRUE(rescue->fxDropChain->gameObject()->activeSelf());
    step();
    // The reward clip must not be there yet; it arrives with the hero, during the 2.5 seconds that
    // follow.
    EXPECT_EQ(played(), (std::vector<std::string>{"chain_cut"}));
    stepSeconds(2.5);
    EXPECT_EQ(played(), (std::vector<std::string>{"chain_cut", "reward"}));
    ASSERT_EQ(rescue->listRescuedHero.size(), 1u);
    auto cards = rescue->heroPreviewContainer->getComponentsInChildren<ILvHeroPreview>();
    ASSERT_EQ(cards.size(), 1u);
    // Compares pointers: the card has to show the very hero on offer, not an equal one.
    EXPECT_EQ(cards[0]->rHero(), rescue->listRescuedHero[0].get());

    rescue->onClickAdd();
    step();
    EXPECT_TRUE(rescue->heroPreviewContainer->getComponentsInChildren<ILvHeroPreview>().empty());
    EXPECT_FALSE(rescue->fxCut->gameObject()->activeSelf());
    EXPECT_FALSE(rescue->fxDropChain->gameObject()->activeSelf());
    setWindow(rescue, false);
    rescue->onClickButtonCut();
    EXPECT_FALSE(rescue->fxDropChain->gameObject()->activeSelf()) << "a miss breaks nothing";
    // One second after the miss is still short of the loss sound at 1.5, so the whoosh is last.
    // The next second passes that point.
    stepSeconds(1);
    EXPECT_EQ(played().back(), "cut_miss");
    stepSeconds(1);
    EXPECT_EQ(played(), (std::vector<std::string>{"chain_cut", "reward", "cut_miss", "result_negative"}));
}

TEST_F(Rescue, AnAdRetryAddsTheFirstHeroAtOnceAndComesOnlyOnce) {
    FreeAdTicketResource::setValue(2, true);
    while (!player->listHero.empty()) player->onRemoveHero(player->listHero[0].get());
    PopupRescue* rescue = open();
    setWindow(rescue, true);
    rescue->onClickButtonCut();
    stepSeconds(2.5);
    ASSERT_EQ(rescue->listRescuedHero.size(), 1u);
    rescue->onClickAdd();
    // No time is stepped after the retry, so the hero has to join within the click itself.
    EXPECT_EQ(player->listHero.size(), 1u) << "the first hero joins at the retry";
    EXPECT_TRUE(rescue->listRescuedHero.empty());
    EXPECT_FALSE(rescue->isCut);
    EXPECT_FALSE(rescue->buttonAdd->gameObject()->activeSelf());
    // A second click changes nothing: the tickets went from 2 to 1 at the first and stay at 1.
    rescue->onClickAdd();
    EXPECT_EQ(FreeAdTicketResource::value(), 1) << "one retry a window";
    setWindow(rescue, true);
    rescue->onClickButtonCut();
    stepSeconds(2.5);
    rescue->Close();
    stepSeconds(1);
    // The second rescue may offer the hero already held, who is then replaced rather than added,
    // so the party ends with one or two.
    EXPECT_GE(player->listHero.size(), 1u);
    EXPECT_EQ(handedBack, 1);
}

TEST_F(Rescue, ARefusedAdLeavesTheResultAndAClosedFailureAddsNothing) {
    // With no ticket and no ad ready, the retry has no way to go through.
    FreeAdTicketResource::setValue(0, true);
    setAdReady(false);
    const std::set<int> before = partyIds();
    PopupRescue* rescue = open();
    setWindow(rescue, false);
    rescue->onClickButtonCut();
    stepSeconds(5);
    rescue->onClickAdd();
    stepSeconds(2);
    EXPECT_TRUE(rescue->isCut) << "no ad, no new attempt";
    EXPECT_FALSE(rescue->isAdUsed());
    EXPECT_FALSE(rescue->onBackPress());
    rescue->Close();
    stepSeconds(1);
    // A miss followed by a close leaves the same set of ids, yet the opener still gets control
    // back once.
    EXPECT_EQ(partyIds(), before);
    EXPECT_EQ(handedBack, 1);
}

}  // namespace
}  // namespace game
