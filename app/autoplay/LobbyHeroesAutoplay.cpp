/*
 * Plays the lobby's hero, equipment and relic screens one step at a time, at most one improvement
 * per step. The caller's update drives a small state machine that starts again when the lobby
 * canvas changes, and a shared time stamp spaces its steps. Each step first closes what the last
 * one opened, then walks the saved list for the first entry that can be improved, acts through the
 * screen's own button handler and reports the result or that there was none.
 */
#include "app/autoplay/LobbyHeroesAutoplay.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "src/core/utils/EnumNames.h"
#include "src/data/equipment/EquipmentHelper.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/relics/RelicHelper.h"
#include "src/data/resources/GoldResource.h"
#include "src/lobby/collections/ILvLobbyHeroCard.h"
#include "src/lobby/collections/UiLobbySelectedRelic.h"
#include "src/lobby/progression/ILvHeroEquipment.h"
#include "src/lobby/progression/PanelEquipment.h"
#include "src/lobby/progression/PopupHeroInfo.h"
#include "src/board/run/SceneTransition.h"

namespace app {

using game::HeroAsset;
using game::PersistenceAsset;

// Searches only the canvas's direct children, so an object of the same name deeper down or
// elsewhere is not taken. Null when there is no canvas or no such child.
engine::GameObject* LobbyHeroesAutoplay::lobbyPage(const char* name) {
    engine::GameObject* canvas = engine::GameObject::find("LobbyCanvas");
    if (!canvas) return nullptr;
    for (engine::Transform* child : canvas->transform()->children())
        if (child->gameObject()->name() == name) return child->gameObject();
    return nullptr;
}

void LobbyHeroesAutoplay::closeWindows() {
    if (game::PopupHeroInfo* info = game::PopupHeroInfo::instance()) info->Close();
    for (const char* name : {"HeroCollection", "RelicCollection"})
        if (engine::GameObject* page = lobbyPage(name)) page->setActive(false);
}

void LobbyHeroesAutoplay::update(const Say& say) {
    engine::Scene* active = engine::SceneManager::getActiveScene();
    engine::GameObject* canvas = engine::GameObject::find("LobbyCanvas");
    // The steps lean on this check: levelHero and enhanceEquipment use the HeroCollection page
    // without testing it for null.
    if (!active || active->name() != game::SceneTransition::SCENE_LOBBY || !canvas || !lobbyPage("HeroCollection")) return;
    if (canvas->instanceId() != lobbyVisit_) {
        lobbyVisit_ = canvas->instanceId();
        // Also takes done() back to false, so whoever waits on it waits again for the new visit.
        step_ = Step::WaitLobby;
        nextAt_ = engine::Time::realtimeSinceStartup() + kStepSeconds;
    }
    if (step_ == Step::Done || engine::Time::realtimeSinceStartup() < nextAt_) return;
    // Steps run at least a second apart: with the canvas first seen at 0, WaitLobby passes at 1,
    // the hero step runs at 2, equipment at 3 and the relic at 4.
    nextAt_ = engine::Time::realtimeSinceStartup() + kStepSeconds;
    switch (step_) {
        case Step::WaitLobby: step_ = Step::LevelHero; break;
        // The step moves on whatever came of it, so a hero that cannot be levelled does not hold
        // up the rest.
        case Step::LevelHero: levelHero(say); step_ = Step::EnhanceEquipment; break;
        case Step::EnhanceEquipment: enhanceEquipment(say); step_ = Step::EquipRelic; break;
        case Step::EquipRelic: equipRelic(say); step_ = Step::Done; break;
        case Step::Done: break;
    }
}

void LobbyHeroesAutoplay::levelHero(const Say& say) {
    closeWindows();
    for (const HeroAsset& hero : PersistenceAsset::instance().listHero) {
        if (!game::ILvLobbyHeroCard::canLevelUpNow(hero)) continue;
        lobbyPage("HeroCollection")->setActive(true);
        game::PopupHeroInfo* info = game::PopupHeroInfo::show(hero);
        // A refused upgrade falls through to the next hero; the level and gold in the line are
        // read after the upgrade.
        if (info && info->onClickButtonUpgrade()) {
            say("lobby: hero " + std::to_string(hero.id) + " up to level " + std::to_string(info->heroLevel) + ", gold left " +
                std::to_string(game::GoldResource::value()));
            return;
        }
    }
    say("lobby: no hero can go up a level (gold " + std::to_string(game::GoldResource::value()) + ")");
}

void LobbyHeroesAutoplay::enhanceEquipment(const Say& say) {
    closeWindows();
    for (const HeroAsset& hero : PersistenceAsset::instance().listHero) {
        if (!game::HeroHelper::heroLevels().isOwned(hero.id) || !game::EquipmentHelper::canUpgradeEquipment(hero)) continue;
        lobbyPage("HeroCollection")->setActive(true);
        game::PopupHeroInfo* info = game::PopupHeroInfo::show(hero);
        // Without the window or its equipment panel the search ends for all heroes, not just this
        // one.
        if (!info || !info->panelEquipment) break;
        if (info->uiTab) info->uiTab->onClickTab(1);
        for (game::ILvHeroEquipment* row : info->panelEquipment->listILvEquipment) {
            // A return of 0 counts as no level gained, so the next row is tried, and after the
            // last row the next hero.
            if (!row->canLevelUp() || row->onClickLevelUp() == 0) continue;
            say("lobby: hero " + std::to_string(hero.id) + " " + game::enumName(row->statBuff) + " equipment up to level " +
                std::to_string(row->equipmentLevel));
            return;
        }
    }
    say("lobby: no equipment can be enhanced (stones short)");
}

void LobbyHeroesAutoplay::equipRelic(const Say& say) {
    closeWindows();
    engine::GameObject* page = lobbyPage("RelicCollection");
    for (const game::RelicAsset& relic : PersistenceAsset::instance().listRelic) {
        // Passes over relics not owned and those already in the formation, so the same relic is
        // not equipped twice.
        if (!game::RelicHelper::relicLevels().isOwned(relic.id) || game::RelicHelper::relicFormation().isPickedUp(&relic)) continue;
        if (page) page->setActive(true);
        game::UiLobbySelectedRelic* selected = game::UiLobbySelectedRelic::instance();
        if (!selected) break;
        selected->setData(relic);
        const int slot = selected->onClickButtonEquip();
        // A negative slot means none was free, which would hold for the other relics too, so the
        // search stops.
        if (slot < 0) {
            say("lobby: every relic slot is taken");
            return;
        }
        // Slots count from 0 in code and from 1 in the line: slot 0 is reported as slot 1.
        say("lobby: relic " + std::to_string(relic.id) + " equipped in slot " + std::to_string(slot + 1));
        return;
    }
    say("lobby: no relic to equip");
}

}  // namespace app
