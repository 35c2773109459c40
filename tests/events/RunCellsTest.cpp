// The small cells of the run's windows that stand on their own: a summon pick's hero, a result's reward and
// hero, a tile event's figure, and a wave's timetable.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "src/battle/hud/ILvHeroCard.h"
#include "src/board/map/TileEventAnimation.h"
#include "src/board/player/RHero.h"
#include "src/board/run/GameHelper.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/events/popups/PopupHeroInfoInGame.h"
#include "src/events/results/ILvResultHero.h"
#include "src/events/results/ItemResultReward.h"
#include "src/events/shops/ILvHeroSummon.h"
#include "src/ui/widgets/ItemResource.h"
#include "tests/events/RunWindowsFixture.h"

namespace game {
namespace {

// Every test here starts with the run's windows registered. The cells themselves are built as bare
// UI objects by cell(), so a test has to wire by hand any part that a template would bring.
class RunCells : public testing::RunWindowsFixture {
protected:
    void SetUp() override {
        RunWindowsFixture::SetUp();
        startWindows();
    }
    engine::GameObject* cell(const char* name) { return engine::GameObject::createUi(name); }
};

TEST_F(RunCells, ASummonPickShowsTheHeroFaceUpAndItsTapsDoTheirTwoThings) {
    auto hero = std::make_shared<RHero>(&PersistenceAsset::instance().listHero.front(), player, 2);
    auto* pick = cell("ILvHeroSummon")->addComponent<ILvHeroSummon>();
    int picked = 0;
    pick->setData(hero, [&] { ++picked; });
    ASSERT_NE(pick->heroCard.get(), nullptr);
    EXPECT_EQ(pick->heroCard->heroId(), hero->id());
    EXPECT_TRUE(pick->heroCard->isOpen()) << "dealt face up";
    EXPECT_EQ(pick->heroCard->transform()->parent(), pick->transform());
    pick->onClickHeroCard();
    step();
    EXPECT_NE(findPopup<PopupHeroInfoInGame>(PopupHeroInfoInGame::kTemplateName), nullptr);
    // Looking at the hero must not choose it: the card tap opens the information window and leaves
    // picked at 0, and only onClickSummon runs the callback.
    EXPECT_EQ(picked, 0);
    pick->onClickSummon();
    EXPECT_EQ(picked, 1);
}

TEST_F(RunCells, AResultRewardShowsItsIconAndSettlesFromLargerToItsSize) {
    auto* item = cell("ItemResultReward")->addComponent<ItemResultReward>();
    PackageItem diamonds;
    diamonds.rewardType = RewardType::Diamond;
    diamonds.amount = 120;
    item->setData(diamonds);
    ASSERT_NE(item->itemResource.get(), nullptr);
    EXPECT_EQ(item->itemResource->transform()->parent(), item->transform());
    EXPECT_FLOAT_EQ(item->transform()->localScale().x, ItemResultReward::kStartScale);
    // The extra 0.02 seconds carry the clock past the end of the pop, so the scale is read once it
    // has settled and not on its last moving step.
    stepSeconds(ItemResultReward::kPopSeconds + 0.02);
    EXPECT_NEAR(item->transform()->localScale().x, 1.0f, 1e-4f);
    auto* hero = cell("ILvResultHero")->addComponent<ILvResultHero>();
    // No template was used, so the picture that setData fills has to be attached first.
    hero->imageCard = engine::GameObject::createUi("Card", hero->transform())->addComponent<engine::Image>();
    hero->setData(PersistenceAsset::instance().listHero.front());
    EXPECT_NE(hero->imageCard->sprite(), nullptr);
}

TEST_F(RunCells, ATileEventFigurePlaysAtItsIdleSpeedAndSkipsWhatItLacks) {
    engine::GameObject* go = engine::GameObject::create("Crock");
    auto* skeleton = go->addComponent<engine::SkeletonAnimation>();
    skeleton->setSkeletonData(std::make_shared<const engine::SkeletonData>(
        "crock", std::vector<std::string>{"default"},
        std::vector<engine::AnimationData>{{"idle", 1.0f, {}}, {"play", 0.5f, {}}, {"close", 0.5f, {}}}));
    auto* figure = go->addComponent<TileEventAnimation>();
    figure->skeleton = skeleton;
    figure->idle = ScaledSpineAnimation{"idle", 0.5f};
    // The skeleton does own an animation called play, but the figure's own play field is still
    // empty. That field decides, so track 0 stays without an entry.
    figure->playAnimPlay();  // no play animation: nothing changes
    EXPECT_EQ(skeleton->state().getCurrent(0), nullptr);
    // The scale of 2 given here has no effect: the track comes out at 0.5, taken from idle.
    figure->play = ScaledSpineAnimation{"play", 2};
    figure->playAnimPlay();
    ASSERT_NE(skeleton->state().getCurrent(0), nullptr);
    EXPECT_EQ(skeleton->state().getCurrent(0)->animationName(), "play");
    EXPECT_FLOAT_EQ(skeleton->state().getCurrent(0)->timeScale(), 0.5f) << "every part runs at idle's speed";
    // This sets the speed of the whole skeleton, which is a different value from the 0.5 held by
    // the track entry.
    figure->setTimeScale(3);
    EXPECT_FLOAT_EQ(skeleton->timeScale, 3);
}

TEST_F(RunCells, AWaveTimetableRunsFromItsStartToItsEnd) {
    GameHelper::WaveData wave;
    EXPECT_TRUE(wave.hasSpawnedAllEnemies()) << "an empty timetable has nothing to spawn";
    wave.listSpawningTime = {{101, 0.5f}, {102, 1.5f}};
    // Index 2 is the end of a two-entry list, as after a finished wave. startNewWave has to bring
    // it back to 0, or the next step would be read past the end.
    wave.nextSpawningIndex = 2;
    wave.startNewWave(12);
    EXPECT_FLOAT_EQ(wave.startTime, 12);
    EXPECT_FALSE(wave.hasSpawnedAllEnemies());
    EXPECT_EQ(wave.getNextStep().enemyId, 101);
    // getNextStep only reads, and the caller moves the index on: 0 gives enemy 101, 1 gives 102,
    // and 2 equals the list's size, which means done.
    ++wave.nextSpawningIndex;
    EXPECT_EQ(wave.getNextStep().enemyId, 102);
    ++wave.nextSpawningIndex;
    EXPECT_TRUE(wave.hasSpawnedAllEnemies());
}

}  // namespace
}  // namespace game
