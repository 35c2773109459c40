/*
 * Triggers battle and turn events by hand, or calls the effect directly, then steps time and
 * checks what appears on screen and for how long. The objects under test are built switched off
 * where they need wiring first, so that they wake with their pools, texts and images in place.
 * Tests often pause the run or double its speed midway to show that these effects keep to frame
 * time, and put both back afterwards because the game speed is shared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/resources/TextTable.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "src/battle/enemies/Enemy.h"
#include "src/battle/hud/UiTitleGamePlay.h"
#include "src/battle/presentation/FxAutoReturn.h"
#include "src/battle/presentation/MetaChangeHp.h"
#include "src/battle/presentation/MetaFxDie.h"
#include "src/battle/presentation/PanelNotifyTurnRollDice.h"
#include "src/battle/presentation/PoolerHit.h"
#include "src/board/player/PlayerMain.h"
#include "src/battle/presentation/MetaNotifyTurnRollDice.h"
#include "src/board/run/GameHelper.h"
#include "src/board/run/GcQuorl.h"
#include "src/board/tables/CameraShakeHelper.h"
#include "src/core/registries/ObjectPoolerInactive.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/design/RewardRecords.h"

namespace game {
namespace {

// The effect goes back to its pool by itself once its lifetime is over, so tests can wait for it
// to vanish.
engine::GameObject* fxTemplate(float lifetime) {
    engine::GameObject* go = engine::GameObject::create("Fx");
    go->addComponent<FxAutoReturn>()->lifetime = lifetime;
    return go;
}

// The pool is switched on only after its template and size are set, so that it can build its first
// copy on waking.
ObjectPoolerInactive* pool(const std::string& name, float lifetime = 0.5f) {
    engine::GameObject* go = engine::GameObject::create(name);
    go->setActive(false);
    auto* pooler = go->addComponent<ObjectPoolerInactive>();
    pooler->objectTemplate = [lifetime] { return fxTemplate(lifetime); };
    pooler->initSize = 1;
    go->setActive(true);
    return pooler;
}

// Looks at a copy's own switch, not its parents', so a spark hanging from a switched-off unit
// still counts as shown.
std::vector<engine::GameObject*> shown(const ObjectPooler* pooler) {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* copy : pooler->pooled())
        if (copy->activeSelf()) out.push_back(copy);
    return out;
}

class RunFeedback : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        run = engine::GameObject::create("Run")->addComponent<GcQuorl>();
        run->hasSceneRollingDice = false;
        stepSeconds(1.2);  // past the run clock's start
    }
    // An enemy that is only a place and an id: what the death and hit events carry.
    Enemy* enemy(int id, engine::Vector3 at) {
        // Each asset has its own heap allocation, so the pointer a unit holds stays valid when the
        // vector grows.
        assets.push_back(std::make_unique<IdAsset>());
        assets.back()->id = id;
        engine::GameObject* go = engine::GameObject::create("Enemy" + std::to_string(id));
        // The unit is never switched on again, which matters to a test that hangs something from
        // it.
        go->setActive(false);
        auto* unit = go->addComponent<Enemy>();
        unit->characterAsset = assets.back().get();
        engine::GameObject* center = engine::GameObject::create("Center", go->transform());
        // The center sits 1 above the unit, which is why a burst for a unit at height 0 is
        // expected at y 1.
        center->transform()->setLocalPosition({0, 1, 0});
        unit->centerPoint = center->transform();
        go->transform()->setPosition(at);
        return unit;
    }

    GcQuorl* run = nullptr;
    std::vector<std::unique_ptr<IdAsset>> assets;
};

TEST_F(RunFeedback, ADeathBurstsAMomentLaterWhereTheUnitThenIsBossesFromTheirOwnPool) {
    engine::GameObject* go = engine::GameObject::create("MetaFxDie");
    go->setActive(false);
    auto* bursts = go->addComponent<MetaFxDie>();
    ObjectPoolerInactive* ordinary = pool("DieN");
    ObjectPoolerInactive* boss = pool("DieBoss");
    bursts->diePoolerN = ordinary;
    bursts->diePoolerBoss = boss;
    go->setActive(true);

    struct Case {
        int id;
        bool boss;
    };
    // Ids 1000 and 1001 lie side by side but go to different pools: 1001 is a boss, while 1000 and
    // 5 are ordinary.
    for (const Case& c : {Case{1000, false}, Case{1001, true}, Case{5, false}}) {
        SCOPED_TRACE(c.id);
        Enemy* unit = enemy(c.id, {0, 0, 0});
        OnEnemyDieEvent::trigger(unit, {});
        // The unit moves from x 0 to x 3 after the event, so a burst that kept the place of death
        // would appear at the wrong x.
        unit->transform()->setPosition({3, 0, 0});  // still falling back when the burst comes
        // Nothing may show 0.25 s after the death; the next 0.1 s takes it to 0.35 s, by when the
        // burst is out.
        stepSeconds(0.25);
        EXPECT_TRUE(shown(ordinary).empty());
        EXPECT_TRUE(shown(boss).empty());
        stepSeconds(0.1);
        std::vector<engine::GameObject*> seen = shown(c.boss ? boss : ordinary);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(shown(c.boss ? ordinary : boss).empty());
        EXPECT_FLOAT_EQ(seen[0]->transform()->position().x, 3);
        EXPECT_FLOAT_EQ(seen[0]->transform()->position().y, 1);
        // Longer than the pool's default lifetime of 0.5 s, and it leaves both pools empty for the
        // next row.
        stepSeconds(0.6);  // back to its pool by itself
        EXPECT_TRUE(shown(c.boss ? boss : ordinary).empty());
    }
}

TEST_F(RunFeedback, BurstsComeOnFrameTimeWhateverThePauseAndSpeedAndAGoneUnitBurstsNowhere) {
    engine::GameObject* go = engine::GameObject::create("MetaFxDie");
    go->setActive(false);
    auto* bursts = go->addComponent<MetaFxDie>();
    ObjectPoolerInactive* ordinary = pool("DieN");
    bursts->diePoolerN = ordinary;
    bursts->diePoolerBoss = pool("DieBoss");
    go->setActive(true);

    // A paused run would hold the burst back and a doubled speed would bring it early if the delay
    // ran on game time.
    for (const bool paused : {true, false}) {
        SCOPED_TRACE(paused ? "paused" : "at speed 2");
        if (paused) run->pause();
        else GameHelper::setTimeScale(2);
        OnEnemyDieEvent::trigger(enemy(3, {1, 0, 0}), {});
        stepSeconds(MetaFxDie::kDelaySeconds - 0.05);
        EXPECT_TRUE(shown(ordinary).empty());
        // The step before stopped 0.05 s short of the delay, so this ends 0.05 s past it.
        stepSeconds(0.1);
        EXPECT_EQ(shown(ordinary).size(), 1u);
        if (paused) run->resume();
        else GameHelper::setTimeScale(1);
        stepSeconds(1);  // back to its pool
    }

    Enemy* gone = enemy(4, {1, 0, 0});
    OnEnemyDieEvent::trigger(gone, {});
    // The unit goes while its burst is still waiting, so the effect must cope with a target that
    // no longer exists.
    engine::GameObject::destroy(gone->gameObject());
    stepSeconds(1);
    // The waiting entry must be dropped, not merely shown nowhere and kept.
    EXPECT_EQ(bursts->waitingCount(), 0u);
    EXPECT_TRUE(shown(ordinary).empty());
}

TEST_F(RunFeedback, TheHpFrameFlashesGreenForAHealAndRedWithAShakeForDamage) {
    // The damage row expects a camera shake, so the scene gets a camera.
    engine::GameObject::create("MainCamera")->addComponent<engine::Camera>();
    engine::GameObject* frame = engine::GameObject::createUi("Frame");
    auto* image = frame->addComponent<engine::Image>();
    frame->setActive(false);
    auto* flash = engine::GameObject::create("MetaChangeHp")->addComponent<MetaChangeHp>();
    flash->frameChangeHp = image;

    struct Case {
        bool healing;
        engine::Color color;
        bool shakes;
    };
    // Only red and green are compared with the row's color; its alpha of 0 is not, since the flash
    // changes alpha over time.
    for (const Case& c : {Case{true, {0, 1, 0, 0}, false}, Case{false, {1, 0, 0, 0}, true}}) {
        SCOPED_TRACE(c.healing);
        stepSeconds(0.5);  // any earlier shake has ended
        OnUpdateHpAllHero::trigger(c.healing);
        EXPECT_TRUE(frame->activeSelf());
        EXPECT_EQ(CameraShakeHelper::isShaking(), c.shakes);
        EXPECT_FLOAT_EQ(image->color().r, c.color.r);
        EXPECT_FLOAT_EQ(image->color().g, c.color.g);
        // After 0.15 s the flash has reached its peak.
        stepSeconds(0.15);
        EXPECT_NEAR(image->color().a, MetaChangeHp::kPeakAlpha, 1e-3f);
        // Frame time: neither the pause nor the game speed changes the flash's length.
        run->pause();
        GameHelper::setTimeScale(2);
        // This is 1.65 s into the flash, which is still fading. At double speed these 1.5 s would
        // count as 3 and the frame would be gone.
        stepSeconds(1.5);
        EXPECT_TRUE(frame->activeSelf());
        EXPECT_LT(image->color().a, MetaChangeHp::kPeakAlpha);
        // Now 2.75 s after the event, by when the frame must have switched itself off.
        stepSeconds(1.1);
        EXPECT_FALSE(frame->activeSelf());
        run->resume();
        GameHelper::setTimeScale(1);
    }
}

// The second flash starts at 2 s. At 4 s the frame must still show, though a single flash is over
// by 2.75 s, and at 4.8 s it must be gone, so the second one runs its full length from its own
// start.
TEST_F(RunFeedback, ASecondHpChangeDuringAFlashIsSeenWhole) {
    engine::GameObject* frame = engine::GameObject::createUi("Frame");
    auto* image = frame->addComponent<engine::Image>();
    frame->setActive(false);
    auto* flash = engine::GameObject::create("MetaChangeHp")->addComponent<MetaChangeHp>();
    flash->frameChangeHp = image;
    flash->showFrameChangeHp(true);
    stepSeconds(2);
    flash->showFrameChangeHp(true);
    stepSeconds(2);
    EXPECT_TRUE(frame->activeSelf());
    stepSeconds(0.8);
    EXPECT_FALSE(frame->activeSelf());
}

TEST_F(RunFeedback, AHitSparkFollowsTheStruckUnitAndTicksShowNone) {
    engine::GameObject* go = engine::GameObject::create("PoolerHit");
    go->setActive(false);
    auto* hits = go->addComponent<PoolerHit>();
    ObjectPoolerInactive* sparks = pool("Sparks", 0.25f);
    hits->pooler = sparks;
    go->setActive(true);
    Enemy* unit = enemy(2, {2, 0, 0});

    // Burn marks this damage as an effect's tick, so no spark may come; the same event with None
    // counts as a hit.
    OnEnemyTakeDamageEvent::trigger(unit, nullptr, EffectType::Burn);
    EXPECT_TRUE(shown(sparks).empty());
    OnEnemyTakeDamageEvent::trigger(unit, nullptr, EffectType::None);
    std::vector<engine::GameObject*> seen = shown(sparks);
    ASSERT_EQ(seen.size(), 1u);
    // Hanging the spark under the center point is what makes it follow the unit, as the move to x
    // 4 then shows.
    EXPECT_EQ(seen[0]->transform()->parent(), unit->centerPoint);
    unit->transform()->setPosition({4, 0, 0});
    EXPECT_FLOAT_EQ(seen[0]->transform()->position().x, 4);
    // The struck unit is switched off, so a spark under it is not active in the hierarchy.
    // Watching a spark live out its 0.25 s needs a target that is on.
    engine::GameObject* target = engine::GameObject::create("Target");  // a unit in play
    engine::GameObject* spark = hits->showFxHit(target->transform());
    ASSERT_NE(spark, nullptr);
    EXPECT_TRUE(spark->activeInHierarchy());
    stepSeconds(0.3);
    EXPECT_FALSE(spark->activeSelf());

    // With no target, or below with no pool, the call gives null and shows nothing.
    EXPECT_EQ(hits->showFxHit(nullptr), nullptr);
    hits->pooler = {};
    EXPECT_EQ(hits->showFxHit(unit->centerPoint), nullptr);
}

TEST_F(RunFeedback, TheRollNoticeNamesWhoRollsPopsInAndStaysASecondOfFrameTimeEvenWhilePaused) {
    engine::Texts::load(engine::Texts::defaultFile());
    engine::GameObject* go = engine::GameObject::createUi("Notice");
    go->setActive(false);
    auto* panel = go->addComponent<PanelNotifyTurnRollDice>();
    auto* text = engine::GameObject::createUi("Text", go->transform())->addComponent<engine::Text>();
    panel->textNotification = text;
    go->setActive(true);
    engine::GameObject::create("Notifier")->addComponent<MetaNotifyTurnRollDice>();
    // One frame after waking the panel is switched on but scaled to 0, so it is hidden by its
    // size.
    step();
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0);

    engine::GameObject* players = engine::GameObject::create("Players");
    // Both players sit on one switched-off object; the row's text must follow from whether the
    // component is a PlayerMain or a plain Player.
    players->setActive(false);
    Player* main = players->addComponent<PlayerMain>();
    Player* bot = players->addComponent<Player>();
    struct Case {
        Player* player;
        const char* key;
    };
    for (const Case& c : {Case{main, "run.notice.rollMain"}, Case{bot, "run.notice.rollBot"}}) {
        SCOPED_TRACE(c.key);
        OnPlayerRollDice::trigger(c.player);
        EXPECT_EQ(text->text(), engine::Texts::get(c.key));
        run->pause();
        GameHelper::setTimeScale(2);
        // The pop-in is complete by 0.35 s.
        stepSeconds(0.35);
        EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1);
        // At 1.15 s the notice still stands; on game time at speed 2 that would count as 2.3 s.
        stepSeconds(0.8);
        EXPECT_TRUE(panel->isShown()) << "the speed does not shorten the second";
        // At 1.75 s it counts as hidden, although its shrinking is only checked for its end 0.5 s
        // later.
        stepSeconds(0.6);
        EXPECT_FALSE(panel->isShown()) << "the pause does not hold it";
        run->resume();
        GameHelper::setTimeScale(1);
        stepSeconds(0.5);
        EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0);
    }

    // A second notice within the second gets a whole second of its own.
    panel->show("a");
    stepSeconds(0.8);
    panel->show("b");
    // This is 1.6 s after the first notice but only 0.8 s after the second, so the second must
    // have restarted the wait.
    stepSeconds(0.8);
    EXPECT_TRUE(panel->isShown());
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1);
}

TEST_F(RunFeedback, TheRoundBannerSlidesInHoldsAndLeavesEveryCallerHearingOnce) {
    engine::Texts::load(engine::Texts::defaultFile());
    engine::GameObject* go = engine::GameObject::createUi("Banner");
    go->setActive(false);
    auto* banner = go->addComponent<UiTitleGamePlay>();
    auto* title = engine::GameObject::createUi("Title", go->transform())->addComponent<engine::Text>();
    auto* frame = engine::GameObject::createUi("Frame", go->transform())->addComponent<engine::Image>();
    // Title and frame start on opposite sides, at plus and minus kOffset, and are placed before
    // the banner wakes.
    title->transform()->setLocalPosition({UiTitleGamePlay::kOffset, 0, 0});
    frame->transform()->setLocalPosition({-UiTitleGamePlay::kOffset, 0, 0});
    banner->title = title;
    banner->frame = frame;
    go->setActive(true);

    int first = 0, second = 0;
    banner->setTitleRound([&] { ++first; });
    // A fresh run is in its first round, so the number in the title is 1.
    EXPECT_EQ(title->text(), CommonUtils::FormatString(engine::Texts::get("run.title.format"),
                                                       {engine::Texts::get("run.title.round"), 1}));
    stepSeconds(0.26);
    EXPECT_NEAR(title->transform()->localPosition().x, 0, 1e-3f);
    EXPECT_NEAR(frame->color().a, 1, 1e-3f);
    // On frame time: a paused, sped-up run holds and hurries nothing.
    run->pause();
    GameHelper::setTimeScale(2);
    stepSeconds(0.5);
    EXPECT_TRUE(banner->isShowing());
    // The second request comes at 0.76 s and joins the showing under way instead of starting its
    // own.
    banner->setTitleRound([&] { ++second; });  // asked again mid-showing
    // At 2.06 s the banner still holds and nobody has been told; 0.25 s later, at 2.31 s, both
    // callers have been.
    stepSeconds(1.3);
    EXPECT_EQ(first, 0);
    stepSeconds(0.25);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // Both parts are back at their starting places, so the banner can slide in again.
    EXPECT_FLOAT_EQ(title->transform()->localPosition().x, UiTitleGamePlay::kOffset);
    EXPECT_FLOAT_EQ(frame->transform()->localPosition().x, -UiTitleGamePlay::kOffset);
    // Two more seconds bring no further call to the first caller, so its callback is not kept for
    // a later showing.
    stepSeconds(2);
    EXPECT_EQ(first, 1);
    run->resume();
    GameHelper::setTimeScale(1);
}

}  // namespace
}  // namespace game
