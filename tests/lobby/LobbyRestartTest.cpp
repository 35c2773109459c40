// Every change made through the hero and relic screens is in the store file a later launch reads.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.h"
#include "engine/resources/Template.h"
#include "src/data/equipment/EquipmentHelper.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/relics/RelicHelper.h"
#include "src/data/resources/GoldResource.h"
#include "src/lobby/collections/UiLobbyEquippedRelic.h"
#include "src/lobby/collections/UiLobbySelectedRelic.h"
#include "src/lobby/progression/ILvHeroEquipment.h"
#include "src/lobby/progression/ILvHeroSkin.h"
#include "src/lobby/progression/PanelEquipment.h"
#include "src/lobby/progression/PopupHeroInfo.h"
#include "src/lobby/progression/PopupInfoRelic.h"
#include "src/lobby/progression/PopupSelectHeroSkin.h"
#include "src/scenes/templates/lobby/LobbyHeroTemplates.h"
#include "tests/lobby/RelaunchFixture.h"

namespace game {
namespace {

class LobbyRestart : public testing::LobbyRelaunch {
protected:
    // The asset pointer is dereferenced unchecked, so the id must belong to an existing hero; the
    // same holds for relic below.
    static const HeroAsset& hero(int id) { return *HeroHelper::getHeroAsset(id); }
    static const RelicAsset& relic(int id) { return *RelicHelper::getRelicAsset(id); }
};

// Runs the screens in one launch, quits, and reads the results in a second launch over the same
// store. Values are read back through the helpers first and then through a newly built relic page,
// which covers both the saved data and its display.
TEST_F(LobbyRestart, LevelsEquipmentSkinsRelicsAndSlotsComeBack) {
    launch();
    GoldResource::update(10'000, true, true);
    // Sets up what the upgrades below consume. The 4 cards and 5 stones are used up exactly, which
    // is why both read 0 after the relaunch.
    HeroHelper::heroReservedCards().setReservedCards(2, 4);
    EquipmentHelper::setReserveStone(hero(2).profession, 5);
    HeroHelper::setSkinUnlocked(2, 2);
    RelicHelper::relicLevels().setLevel(3, 1);
    RelicHelper::relicReservedCards().setReservedCards(3, 1);

    PopupHeroInfo* info = PopupHeroInfo::show(hero(2));
    // Each new window or page gets two frames before its handlers are called.
    step(2);
    ASSERT_TRUE(info->onClickButtonUpgrade());
    ASSERT_EQ(info->panelEquipment->listILvEquipment.front()->onClickLevelUp(), 1);
    PopupSelectHeroSkin* skins = PopupSelectHeroSkin::show(hero(2));
    step(2);
    // The last row is skin 2, unlocked above and expected as the picked skin after the relaunch.
    skins->listItem.back()->onClick();
    PopupInfoRelic* relicWindow = PopupInfoRelic::show(relic(3));
    step(2);
    ASSERT_TRUE(relicWindow->onClickButtonUpgrade());
    engine::GameObject* page = engine::Object::instantiate(*engine::Templates::find(scenekit::kRelicCollectionTemplate), canvas->transform());
    step(2);
    UiLobbySelectedRelic* selected = page->getComponentInChildren<UiLobbySelectedRelic>();
    selected->setData(relic(3));
    // The result is the slot taken: 0, the first of the row, which is where the relic is looked
    // for later.
    ASSERT_EQ(selected->onClickButtonEquip(), 0);
    quit();

    launch();
    EXPECT_EQ(HeroHelper::heroLevels().getLevel(2, 0), 2);
    EXPECT_EQ(HeroHelper::heroReservedCards().getReservedCards(2), 0);
    // The upgrades take 1,000 gold in total, so 9,000 of the 10,000 must be left.
    EXPECT_EQ(GoldResource::value(), 10'000 - 500 - 500);
    EXPECT_EQ(EquipmentHelper::getLevel(2, StatType::Atk), 2);
    EXPECT_EQ(EquipmentHelper::getReserveStone(hero(2).profession), 0);
    EXPECT_EQ(HeroHelper::getPickedUpSkin(2), 2);
    EXPECT_EQ(RelicHelper::relicLevels().getLevel(3, 0), 2);
    // The page of the first launch went with its engine, so the pointer is given a new instance
    // here.
    page = engine::Object::instantiate(*engine::Templates::find(scenekit::kRelicCollectionTemplate), canvas->transform());
    step(2);
    UiLobbyEquippedRelic* slots = page->getComponentInChildren<UiLobbyEquippedRelic>();
    ASSERT_NE(slots->listItemEquipped[0]->relicAsset(), nullptr);
    EXPECT_EQ(slots->listItemEquipped[0]->relicAsset()->id, 3) << "the slot row shows the saved formation";
    EXPECT_EQ(slots->listItemEquipped[0]->textLevel->text(), "Lv. 2");
}

}  // namespace
}  // namespace game
