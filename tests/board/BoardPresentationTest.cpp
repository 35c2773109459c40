// What the board shows and plays around a roll: the roll counter, the roll announcement, the token's sounds,
// the round banner and the breaking ring's effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/resources/TextTable.h"
#include "engine/ui/Image.h"
#include "src/battle/hud/UiTitleGamePlay.h"
#include "src/battle/presentation/FxAutoReturn.h"
#include "src/battle/presentation/MetaPooler.h"
#include "src/battle/presentation/MetaSoundInGame.h"
#include "src/board/player/HeroStatus.h"
#include "src/board/map/MetaVfxHeroCard.h"
#include "src/board/map/MetaVfxMagicCard.h"
#include "src/core/registries/ObjectPoolerInactive.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/IEventListener.h"
#include "src/ui/audio/SoundManager.h"
#include "tests/board/BoardFixture.h"

namespace game {
namespace {

// Registers itself on construction and unregisters on destruction, so it hears just the rolls made
// while it is in scope. The event system holds a plain pointer to it, which the destructor must
// withdraw before the object goes.
struct RollAnnouncements : IEventListener<OnPlayerRollDice> {
    RollAnnouncements() { EventManager::AddListener<OnPlayerRollDice>(this); }
    ~RollAnnouncements() override { EventManager::RemoveListener<OnPlayerRollDice>(this); }
    void OnEvent(OnPlayerRollDice e) override { players.push_back(e.player.get()); }
    std::vector<Player*> players;
};

// SetUp builds only what shows and sounds: the HUD, the sound sources, the clips and the effect
// pool. Each test then starts the run itself, on the first round or the boss round, so the views
// exist before the run's first frame.
class BoardPresentation : public testing::BoardFixture {
protected:
    // The texts load first, because the expected strings in rolls() and roundTitle() are formatted
    // from the same table.
    void SetUp() override {
        engine::Texts::load(engine::Texts::defaultFile());
        engine::GameObject* hud = scenekit::screenCanvas("Hud", 0);
        counter = scenekit::label(scenekit::kRollCounterName, hud->transform(), "", {0, 0}, 40)->getComponent<engine::Text>();
        engine::GameObject* banner = scenekit::uiChild("Banner", hud->transform(), {900, 160}, {0, 0});
        // Kept inactive until the title label is assigned, so the banner component is already
        // wired when it is activated.
        banner->setActive(false);
        titleBanner = banner->addComponent<UiTitleGamePlay>();
        titleBanner->title = scenekit::label("Title", banner->transform(), "", {0, 0}, 40)->getComponent<engine::Text>();
        banner->setActive(true);

        engine::GameObject* sound = engine::GameObject::create("SoundManager");
        auto* manager = sound->addComponent<SoundManager>();
        for (int i = 0; i < 4; ++i) {
            auto* source = engine::GameObject::create("fx", sound->transform())->addComponent<engine::AudioSource>();
            // A source that played on its own would add sounds that no hop or knock caused.
            source->playOnAwake = false;
            manager->soundSources.push_back(source);
        }
        engine::GameObject* effects = engine::GameObject::create("BoardEffects");
        sounds = effects->addComponent<MetaSoundInGame>();
        // played() finds sounds by these clip names, so a renamed clip has to be renamed in the
        // counts below too.
        sounds->jump.clip = engine::AudioClip::create("hop", 0.1f);
        sounds->jumpKnock.clip = engine::AudioClip::create("knock", 0.2f);
        pooler = effects->addComponent<MetaPooler>();
        // Each effect lives for half a second. The reuse check depends on that being short: the
        // first tiles' effects must be spent while later tiles are still breaking.
        pooler->fxTileBrokend = std::make_shared<engine::Template>(engine::Template{"fx/TileBroken", [] {
            engine::GameObject* go = engine::GameObject::create("Fx");
            go->addComponent<FxAutoReturn>()->lifetime = 0.5f;
            return go;
        }});
    }
    // The test-map fields are set between startRun, which steps no frames, and the 1.3 seconds in
    // which the run gets going. Calling startAndSettle instead would step those frames before the
    // fields were set.
    void startOnBossRound() {
        startRun(true);
        run->testMap = true;
        run->mapForTest = 1;
        run->roundForTest = 3;
        stepSeconds(1.3);
    }
    // Formats the count against the boss round's roll limit, whichever round is being played. The
    // first round's counter is expected to show that limit as well.
    std::string rolls(int count) const {
        return CommonUtils::FormatString(engine::Texts::get("board.rollCounter"), count, Round::ROUND_BOSS_MAX_ROLL_COUNT);
    }
    // Takes the number as displayed, which is one more than the map's round index: when
    // reachedRound() is 1 the banner reads round 2.
    std::string roundTitle(int round) const {
        return CommonUtils::FormatString(engine::Texts::get("run.title.format"), {engine::Texts::get("run.title.round"), round});
    }
    // Counts over the mixer's whole log, so the result is a running total for the test and not the
    // sounds since the last call.
    int played(const std::string& clip) {
        int n = 0;
        for (const auto& p : engine().system<engine::AudioSystem>().silentMixer().played()) n += p.clip == clip;
        return n;
    }

    engine::Text* counter = nullptr;
    UiTitleGamePlay* titleBanner = nullptr;
    MetaSoundInGame* sounds = nullptr;
    MetaPooler* pooler = nullptr;
};

TEST_F(BoardPresentation, TheCounterAndTheBannerFollowTheRoundsRollsAndItsChange) {
    startAndSettle();
    EXPECT_EQ(counter->text(), rolls(0));
    EXPECT_TRUE(titleBanner->isShowing());
    EXPECT_EQ(titleBanner->title->text(), roundTitle(1));
    // The first round's walk of the scripted run: to its last tile in four rolls.
    int count = 0;
    // With the roll of 6 that follows, the faces are 1, 5, 6 and 6. Each roll must raise the
    // counter by exactly one, whatever the face.
    for (int face : {1, 5, 6}) {
        roll(face);
        EXPECT_EQ(counter->text(), rolls(++count)) << "after a roll of " << face;
    }
    // Settles for two seconds instead of three, so that the count of 4 is read before the round
    // change sets it back to 0. The four further seconds then let that change finish.
    roll(6, 2.0);
    EXPECT_EQ(counter->text(), rolls(4));
    stepSeconds(4);
    ASSERT_EQ(map()->reachedRound(), 1);
    EXPECT_EQ(counter->text(), rolls(0)) << "the next round counts from nothing";
    EXPECT_EQ(titleBanner->title->text(), roundTitle(2));
}

TEST_F(BoardPresentation, TheBossRoundCountsItsRollsAgainstItsLimit) {
    startOnBossRound();
    // Emptied tiles keep events from moving the token or holding up the die during the long series
    // of rolls. Tile 0 is left as it is.
    for (int i = 1; i < round()->tileCount(); ++i) round()->tileAt(i)->setTileEvent(TileEvent::Empty);
    for (int i = 1; i <= 14; ++i) {
        // Waits for the die to take taps before rolling, since a fixed settling time might not
        // cover every landing.
        rollWhenReady(6);
        ASSERT_EQ(counter->text(), rolls(i));
    }
    rollWhenReady(1, 2.0);  // the landing refreshes the counter, as the ring starts to break
    EXPECT_EQ(counter->text(), rolls(15));
}

TEST_F(BoardPresentation, EveryRollIsAnnouncedOnceAsTheMainPlayers) {
    startAndSettle();
    // Created after the run has settled, so it records the two rolls below and nothing from the
    // start-up.
    RollAnnouncements heard;
    roll(1);
    roll(2);
    ASSERT_EQ(heard.players.size(), 2u);
    for (Player* p : heard.players) {
        EXPECT_EQ(p, run->player());
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->isMain());
    }
}

TEST_F(BoardPresentation, TheTokenSoundsEachHopAndEachKnockAndIsSilentWithoutClips) {
    startOnBossRound();
    // Rolls of 6 and 5 bring the token from tile 0 to tile 11, whose knock of -6 sends it to tile
    // 5. Tile 5 has a knock of its own, 6, which would return it to 11 if knocks were chained.
    // Ending on 5 gives 6 + 5 = 11 hops and one knock.
    round()->tileAt(11)->setStepKnock(-6);  // back onto the Knock tile on 5, where the chain ends
    round()->tileAt(5)->setStepKnock(6);
    roll(6);
    roll(5, 5);
    ASSERT_EQ(tokenIndex(), 5);
    EXPECT_EQ(played("hop"), 11);
    EXPECT_EQ(played("knock"), 1);

    sounds->jump.clip = nullptr;
    sounds->jumpKnock.clip = nullptr;
    // The total must stay at 11: two more hops are made, but without a clip they add nothing to
    // the log.
    roll(2);
    EXPECT_EQ(played("hop"), 11);
}

TEST_F(BoardPresentation, TheBreakingRingShowsItsEffectOnEveryTileFromOneReusedPool) {
    startOnBossRound();
    for (int i = 1; i < round()->tileCount(); ++i) round()->tileAt(i)->setTileEvent(TileEvent::Empty);
    for (int i = 0; i < 14; ++i) rollWhenReady(6);
    // No settling time here, because the loop below has to watch the ring break from the very
    // first frame.
    rollWhenReady(1, 0);
    std::vector<engine::Vector3> shownAt;
    // Collects each distinct position where an active effect is seen, frame by frame, since a copy
    // may later be reused on another tile. It stops once there are as many positions as tiles, or
    // after 600 frames.
    for (int i = 0; i < 600 && shownAt.size() < static_cast<std::size_t>(round()->tileCount()); ++i) {
        step();
        // Guarded because the pool may not exist yet in the early frames.
        if (ObjectPooler* pool = pooler->poolerOf(*pooler->fxTileBrokend))
            for (engine::GameObject* copy : pool->pooled())
                if (copy->activeSelf() && std::find(shownAt.begin(), shownAt.end(), copy->transform()->position()) == shownAt.end())
                    shownAt.push_back(copy->transform()->position());
    }
    // Lets the rest of the breaking play out before the pool's final size is read.
    stepSeconds(3);
    ObjectPooler* pool = pooler->poolerOf(*pooler->fxTileBrokend);
    ASSERT_NE(pool, nullptr);
    for (int i = 0; i < round()->tileCount(); ++i) {
        const engine::Vector3 at = round()->tileAt(i)->transform()->position();
        EXPECT_NE(std::find(shownAt.begin(), shownAt.end(), at), shownAt.end()) << "tile " << i;
    }
    // One copy per tile would make the two sizes equal. A smaller pool shows that copies which had
    // returned were used again for later tiles.
    EXPECT_LT(pool->pooled().size(), static_cast<std::size_t>(round()->tileCount())) << "spent effects are reused";
}

// Pools of bare cards under a local canvas placed away from the world's origin.
class BoardCards : public testing::BoardFixture {
protected:
    void SetUp() override {
        startAndSettle();
        engine::GameObject* canvas = scenekit::localCanvas("Local", 0);
        // Off the origin on purpose: a card left at the default position would otherwise pass the
        // position check below.
        canvas->transform()->setPosition({4, -2, 0});
        engine::GameObject* go = engine::GameObject::create("BoardCards");
        // Both card components get their pools while the object is inactive, so activation finds
        // them set.
        go->setActive(false);
        heroes = go->addComponent<MetaVfxHeroCard>();
        heroes->pooler = pool<VfxHeroCard>(go, "HeroCards");
        magics = go->addComponent<MetaVfxMagicCard>();
        magics->pooler = pool<VfxMagicCard>(go, "MagicCards");
        go->setActive(true);
    }
    // Builds a pool whose template makes an object with nothing but the given card component. It
    // starts with no copies, and the parent is still inactive when it is made.
    template <class Card>
    ObjectPooler* pool(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* go = engine::GameObject::create(name, parent->transform());
        go->setActive(false);
        auto* pooler = go->addComponent<ObjectPoolerInactive>();
        pooler->initSize = 0;
        pooler->objectTemplate = [] {
            engine::GameObject* card = engine::GameObject::create("Card");
            card->addComponent<Card>();
            return card;
        };
        go->setActive(true);
        return pooler;
    }
    MetaVfxHeroCard* heroes = nullptr;
    MetaVfxMagicCard* magics = nullptr;
};

TEST_F(BoardCards, AShowingGrowsInAtTheCanvasHoldsThenHandsTheCardBackAndRunsTheAction) {
    ASSERT_FALSE(player->listHero.empty());
    RHero& hero = *player->listHero.front();
    HeroStatus status(hero);
    const int magicId = PersistenceAsset::instance().listMagicCard.front().id;
    int heroDone = 0, magicDone = 0;
    heroes->showHeroCard(&status, [&] { ++heroDone; });
    magics->showMagicCard(magicId, [&] { ++magicDone; });
    VfxHeroCard* heroCard = heroes->heroCard();
    VfxMagicCard* magicCard = magics->magicCard();
    ASSERT_NE(heroCard, nullptr);
    ASSERT_NE(magicCard, nullptr);
    EXPECT_TRUE(heroCard->gameObject()->activeSelf());
    EXPECT_EQ(heroCard->transform()->position(), (engine::Vector3{4, -2, 0}));
    ASSERT_NE(heroCard->heroAsset(), nullptr);
    EXPECT_EQ(heroCard->heroAsset()->id, hero.id());
    ASSERT_NE(magicCard->cardAsset(), nullptr);
    EXPECT_EQ(magicCard->cardAsset()->id, magicId);
    // The run is paused through the whole showing, which must still finish: its timing does not
    // depend on the run's clock.
    run->pause();
    // Brackets the end of the showing: 0.1 seconds before kFlightSeconds neither action has run,
    // and 0.1 seconds after it both have run once.
    stepSeconds(VfxReward::kFlightSeconds - 0.1);
    EXPECT_EQ(heroDone + magicDone, 0);
    stepSeconds(0.2);
    run->resume();
    EXPECT_EQ(heroDone, 1);
    EXPECT_EQ(magicDone, 1);
    EXPECT_FALSE(heroCard->gameObject()->activeSelf());
    // The next showing reuses the card that went back.
    heroes->showHeroCard(nullptr, {});
    EXPECT_EQ(heroes->heroCard(), heroCard);
}

TEST_F(BoardCards, WithoutAPoolNothingShowsAndTheActionStillRuns) {
    heroes->pooler = nullptr;
    magics->pooler = nullptr;
    int done = 0;
    heroes->showHeroCard(nullptr, [&] { ++done; });
    magics->showMagicCard(0, [&] { ++done; });
    // No frames are stepped, so both actions must have run inside the calls themselves.
    EXPECT_EQ(done, 2);
    EXPECT_EQ(heroes->heroCard(), nullptr);
    EXPECT_EQ(magics->magicCard(), nullptr);
}

}  // namespace
}  // namespace game
