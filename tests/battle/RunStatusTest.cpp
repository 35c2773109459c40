// The run's small status widgets: world bars clamp their share, the boss widgets ride the run's frame only
// while enabled, the wave label follows the board's round, and a preview row updates only its first match.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/resources/TextTable.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/battle/enemies/Enemy.h"
#include "src/battle/hud/HpBarNc.h"
#include "src/battle/hud/HpBarNcUpdate.h"
#include "src/battle/hud/UiBossHp.h"
#include "src/battle/hud/UiBossSpawnTime.h"
#include "src/battle/hud/UiListUpgradedSkill.h"
#include "src/battle/hud/UiStageWave.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/events/EventManager.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/design/CardAssets.h"
#include "tests/board/BoardFixture.h"

namespace game {
namespace {

// Bars write their result into size(), so the starting size is a parameter: a test picks values it
// can tell from the ones a bar should leave.
engine::SpriteRenderer* slicedFill(const std::string& name, engine::Vector2 size) {
    auto* fill = engine::GameObject::create(name)->addComponent<engine::SpriteRenderer>();
    fill->setDrawMode(engine::SpriteDrawMode::Sliced);
    fill->setSize(size);
    return fill;
}

class RunStatus : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        engine::Texts::load(engine::Texts::defaultFile());
        run = engine::GameObject::create("Run")->addComponent<GcQuorl>();
        run->hasSceneRollingDice = false;
        stepSeconds(1.2);  // past the run clock's start
    }
    // Counts by visiting the subscribers. The tests compare with a count taken earlier, so actions
    // that others hold on the run don't disturb them.
    std::size_t frameActions() const {
        std::size_t n = 0;
        run->onGameFrame().forEach([&n](GcQuorl::FrameAction&) { ++n; });
        return n;
    }
    GcQuorl* run = nullptr;
};

TEST_F(RunStatus, WorldBarsAreTheirClampedShareOfTheirWidthAndKeepTheGoldHeight) {
    // The first two fields go in; the last two are the widths expected at a full width of 4. In
    // the second row gold -0.5 clamps to 0 and gives width 0, while energy 2 clamps to 1 and gives
    // width 4.
    struct Case {
        float gold, energy, goldWidth, energyWidth;
    } const cases[] = {
        {0.5f, 0.25f, 2, 1}, {-0.5f, 2, 0, 4}, {2, -1, 4, 0}, {0, 1, 0, 4},
    };
    auto* single = engine::GameObject::create("HpBarNc")->addComponent<HpBarNc>();
    single->barFill = slicedFill("Fill", {3, 0.4f});
    single->maxWidth = 4;
    auto* pair = engine::GameObject::create("HpBarNcUpdate")->addComponent<HpBarNcUpdate>();
    // The two heights must differ: energy starts at 0.9 and has to end at gold's 0.3, which it
    // could not do if the bar left its height alone.
    pair->barFillGold = slicedFill("Gold", {1, 0.3f});
    pair->barFilEnergy = slicedFill("Energy", {1, 0.9f});
    pair->maxWidth = 4;
    for (const Case& c : cases) {
        single->setValue(c.gold);
        EXPECT_FLOAT_EQ(single->barFill->size().x, c.goldWidth) << c.gold;
        EXPECT_FLOAT_EQ(single->barFill->size().y, 0.4f) << "height untouched";
        pair->setValue(c.gold, c.energy);
        EXPECT_FLOAT_EQ(pair->barFillGold->size().x, c.goldWidth) << c.gold;
        EXPECT_FLOAT_EQ(pair->barFilEnergy->size().x, c.energyWidth) << c.energy;
        EXPECT_FLOAT_EQ(pair->barFilEnergy->size().y, 0.3f) << "the energy fill takes the gold fill's height";
    }
}

TEST_F(RunStatus, TheBossTimerJoinsTheRunsFrameAFrameAfterEnablingAndOnlyWhileEnabled) {
    const std::size_t before = frameActions();
    engine::GameObject* go = engine::GameObject::createUi("UiBossSpawnTime");
    auto* timer = go->addComponent<UiBossSpawnTime>();
    EXPECT_FALSE(timer->isOnGameFrame()) << "the subscription is deferred";
    step(2);
    EXPECT_TRUE(timer->isOnGameFrame());
    EXPECT_EQ(frameActions(), before + 1);
    go->setActive(false);
    EXPECT_EQ(frameActions(), before);
    // On and off with no step between, so the join is still pending when the timer is disabled. A
    // join left pending would show up as before + 1 within the three steps that follow.
    go->setActive(true);
    go->setActive(false);
    step(3);
    EXPECT_FALSE(timer->isOnGameFrame()) << "switched off before its deferred join: never joins";
    EXPECT_EQ(frameActions(), before);
    // Joins again before the destroy, so the final count shows a real removal and not a timer that
    // was already out.
    go->setActive(true);
    step(2);
    engine::Object::destroy(go);
    step();
    EXPECT_EQ(frameActions(), before) << "a destroyed timer leaves the run's frame";
}

TEST_F(RunStatus, TheBossBarStandsFullOverAPlaceholderAndFollowsABoundBoss) {
    engine::GameObject* go = engine::GameObject::createUi("UiBossHp");
    go->setActive(false);
    auto* bar = go->addComponent<UiBossHp>();
    bar->sliderHp = engine::GameObject::createUi("Slider", go->transform())->addComponent<engine::Slider>();
    bar->textHpLeft = engine::GameObject::createUi("HpLeft", go->transform())->addComponent<engine::Text>();
    go->setActive(true);
    // Any value other than 1 would do; it shows that initUi() itself fills the bar.
    bar->sliderHp->setValueWithoutNotify(0.2f);
    bar->initUi();
    EXPECT_FLOAT_EQ(bar->sliderHp->value(), 1);
    EXPECT_EQ(bar->textHpLeft->text(), engine::Texts::get("hud.bossHp.placeholder"));
    engine::GameObject* bossObject = engine::GameObject::create("Boss");
    bossObject->setActive(false);
    auto* boss = bossObject->addComponent<Enemy>();
    boss->maxHp = 400;
    boss->hp = 100;
    // From here the share is hp / maxHp, 100 / 400 = 0.25. The bar reads the boss on the run's
    // frame, so a change of hp needs no notification and shows at the next unpaused frame.
    bar->enemy = boss;
    stepSeconds(0.1);
    EXPECT_FLOAT_EQ(bar->sliderHp->value(), 0.25f) << "drawn on the run's frame";
    run->pause();
    // 300 / 400 would draw 0.75, so a bar that still reads 0.25 has not been redrawn.
    boss->hp = 300;
    stepSeconds(0.2);
    EXPECT_FLOAT_EQ(bar->sliderHp->value(), 0.25f) << "holds while the run is paused";
    run->resume();
    // Set before time moves on, so the first frame after resuming meets hp 300 over a maximum of 0
    // and must not use the quotient.
    boss->maxHp = 0;
    stepSeconds(0.1);
    EXPECT_FLOAT_EQ(bar->sliderHp->value(), 1) << "no max hp reads as full";
}

TEST_F(RunStatus, APreviewRowUpdatesTheFirstItemMadeForTheVeryRecordOnly) {
    // Each item built from this template starts with the text "template", which marks it as
    // untouched in the checks below.
    engine::Templates::add("tests/upgraded-skill", [] {
        engine::GameObject* go = engine::GameObject::createUi("Preview");
        auto* item = go->addComponent<ILvUpgradedSkillPreview>();
        item->textCount = engine::GameObject::createUi("Count", go->transform())->addComponent<engine::Text>();
        item->textCount->setText("template");
        return go;
    });
    engine::GameObject* go = engine::GameObject::createUi("UiListUpgradedSkill");
    auto* row = go->addComponent<UiListUpgradedSkill>();
    row->prefabItem = ComponentTemplate<ILvUpgradedSkillPreview>(engine::Resources::load<engine::Template>("tests/upgraded-skill"));
    row->layout = engine::GameObject::createUi("Layout", go->transform())->transform();
    WaveBonusAsset a, b;
    b = a;  // equal fields, another record
    // No item exists yet, so this must change nothing, and the 9 must not be kept for later: the
    // first item made for the same record still shows "template".
    row->updateCount(&a, 9);
    ILvUpgradedSkillPreview* first = row->addNewSkillPreview(&a);
    ILvUpgradedSkillPreview* second = row->addNewSkillPreview(&a);
    ILvUpgradedSkillPreview* other = row->addNewSkillPreview(&b);
    ASSERT_TRUE(first && second && other);
    EXPECT_EQ(first->transform()->parent(), row->layout.get());
    EXPECT_EQ(first->textCount->text(), "template") << "nothing before its first update";
    // Two items were made for this record, and the change stops at the first one added.
    row->updateCount(&a, 3);
    EXPECT_EQ(first->textCount->text(), CommonUtils::FormatString(engine::Texts::get("hud.upgradedSkill.count"), 3));
    EXPECT_EQ(second->textCount->text(), "template");
    EXPECT_EQ(other->textCount->text(), "template");
    WaveBonusAsset stranger;
    row->updateCount(&stranger, 5);
    EXPECT_EQ(row->items().size(), 3u);
    EXPECT_EQ(second->textCount->text(), "template");
}

class RunWave : public testing::BoardFixture {
protected:
    void SetUp() override {
        engine::Texts::load(engine::Texts::defaultFile());
        startAndSettle();
    }
};

TEST_F(RunWave, TheWaveLabelShowsTheReachedRoundOfTheStageWhenARoundStarts) {
    engine::GameObject* go = engine::GameObject::createUi("UiStageWave");
    // Enabling writes the label at once, so textWave has to be assigned while the object is still
    // inactive.
    go->setActive(false);
    auto* wave = go->addComponent<UiStageWave>();
    wave->textWave = go->addComponent<engine::Text>();
    go->setActive(true);
    // reachedRound() counts from 0 and the label from 1, so round 0 reads as 1 of roundCount().
    // The map is asked again at each call.
    const auto expected = [this] {
        return CommonUtils::FormatString(engine::Texts::get("hud.stageWave"), map()->reachedRound() + 1, map()->roundCount());
    };
    EXPECT_EQ(wave->textWave->text(), expected()) << "written on enabling";
    // Cleared so that the text checked next has to come from the event, not from the write on
    // enabling.
    wave->textWave->setText("");
    EventManager::TriggerEvent(OnNewRoundStart{});
    EXPECT_EQ(wave->textWave->text(), expected());
    go->setActive(false);
    wave->textWave->setText("");
    EventManager::TriggerEvent(OnGameInitializedEvent{});
    EXPECT_EQ(wave->textWave->text(), "") << "a hidden label hears nothing";
}

TEST_F(RunWave, TheWaveLabelMovesOnWhenTheTokenReachesTheNextRound) {
    engine::GameObject* go = engine::GameObject::createUi("UiStageWave");
    auto* wave = go->addComponent<UiStageWave>();
    wave->textWave = go->addComponent<engine::Text>();
    // The object was active before textWave was set, so the first text is asked for here instead
    // of relying on the write on enabling.
    wave->updateText();
    const std::string first = wave->textWave->text();
    // With the roll after the loop the faces add up to 1 + 5 + 6 + 6 = 18.
    for (int face : {1, 5, 6}) roll(face);
    roll(6, 2.0);  // to the round's last tile
    stepSeconds(4);
    ASSERT_EQ(map()->reachedRound(), 1);
    EXPECT_NE(wave->textWave->text(), first);
    // The 2 is written out instead of derived from the map, so this also pins the label's shift
    // from round index 1.
    EXPECT_EQ(wave->textWave->text(), CommonUtils::FormatString(engine::Texts::get("hud.stageWave"), 2, map()->roundCount()));
}

}  // namespace
}  // namespace game
