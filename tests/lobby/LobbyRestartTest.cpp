// Every change made through the hero and relic screens is in the store file a later launch reads.
#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Template.h"
#include "engine/resources/TextTable.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TempFolder.h"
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
#include "src/scenes/LobbyHeroTemplates.h"
#include "src/scenes/SceneKit.h"
#include "src/scenes/Scenes.h"
#include "tests/data/DataFixture.h"

namespace game {
namespace {

class LobbyRestart : public ::testing::Test {
protected:
    engine::testing::TempFolder folder;
    std::unique_ptr<engine::Engine> engine_;
    engine::GameObject* canvas = nullptr;

    void launch() {
        engine::Debug::setEnabled(false);
        engine::PlayerPrefs::open((folder / "prefs.db").string());
        engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>(1.0 / 120));
        engine::Screen::setSize(1080, 1920);
        engine::Texts::load(engine::Texts::defaultFile());
        registerScenes();
        scenekit::buildCanvasGlobal();
        canvas = scenekit::localCanvas("SceneCanvas", 0);
        datatest::startModules();
        for (IHelperInit* module : startupModules()) module->lateInit();
        step(2);
    }
    void quit() {
        engine_.reset();
        engine::PlayerPrefs::close();
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) engine_->step(1.0 / 120);
    }
    ~LobbyRestart() override {
        if (engine::PlayerPrefs::isOpen()) engine::PlayerPrefs::close();
        engine::Debug::setEnabled(true);
    }
    static const HeroAsset& hero(int id) { return *HeroHelper::getHeroAsset(id); }
    static const RelicAsset& relic(int id) { return *RelicHelper::getRelicAsset(id); }
};

TEST_F(LobbyRestart, LevelsEquipmentSkinsRelicsAndSlotsComeBack) {
    launch();
    GoldResource::update(10'000, true, true);
    HeroHelper::heroReservedCards().setReservedCards(2, 4);
    EquipmentHelper::setReserveStone(hero(2).profession, 5);
    HeroHelper::setSkinUnlocked(2, 2);
    RelicHelper::relicLevels().setLevel(3, 1);
    RelicHelper::relicReservedCards().setReservedCards(3, 1);

    PopupHeroInfo* info = PopupHeroInfo::show(hero(2));
    step(2);
    ASSERT_TRUE(info->onClickButtonUpgrade());
    ASSERT_EQ(info->panelEquipment->listILvEquipment.front()->onClickLevelUp(), 1);
    PopupSelectHeroSkin* skins = PopupSelectHeroSkin::show(hero(2));
    step(2);
    skins->listItem.back()->onClick();
    PopupInfoRelic* relicWindow = PopupInfoRelic::show(relic(3));
    step(2);
    ASSERT_TRUE(relicWindow->onClickButtonUpgrade());
    engine::GameObject* page = engine::Object::instantiate(*engine::Templates::find(scenekit::kRelicCollectionTemplate), canvas->transform());
    step(2);
    UiLobbySelectedRelic* selected = page->getComponentInChildren<UiLobbySelectedRelic>();
    selected->setData(relic(3));
    ASSERT_EQ(selected->onClickButtonEquip(), 0);
    quit();

    launch();
    EXPECT_EQ(HeroHelper::heroLevels().getLevel(2, 0), 2);
    EXPECT_EQ(HeroHelper::heroReservedCards().getReservedCards(2), 0);
    EXPECT_EQ(GoldResource::value(), 10'000 - 500 - 500);
    EXPECT_EQ(EquipmentHelper::getLevel(2, StatType::Atk), 2);
    EXPECT_EQ(EquipmentHelper::getReserveStone(hero(2).profession), 0);
    EXPECT_EQ(HeroHelper::getPickedUpSkin(2), 2);
    EXPECT_EQ(RelicHelper::relicLevels().getLevel(3, 0), 2);
    page = engine::Object::instantiate(*engine::Templates::find(scenekit::kRelicCollectionTemplate), canvas->transform());
    step(2);
    UiLobbyEquippedRelic* slots = page->getComponentInChildren<UiLobbyEquippedRelic>();
    ASSERT_NE(slots->listItemEquipped[0]->relicAsset(), nullptr);
    EXPECT_EQ(slots->listItemEquipped[0]->relicAsset()->id, 3) << "the slot row shows the saved formation";
    EXPECT_EQ(slots->listItemEquipped[0]->textLevel->text(), "Lv. 2");
}

}  // namespace
}  // namespace game
