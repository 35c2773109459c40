#pragma once
// The hero page's list of every hero of the design data, made once per lobby, under the selected hero's panel
// and figure; a tapped entry becomes the selected hero.
#include <vector>

#include "engine/core/Object.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/lobby/collections/ILvBattleDeckHero.h"
#include "src/lobby/collections/ILvLobbyHero.h"
#include "src/lobby/progression/UiLobbySelectedHero.h"
#include "src/lobby/shell/PageHeroSubLayout.h"
#include "src/ui/scrolling/UiButtonTab.h"

namespace game {

class PageHeroSubHero : public PageHeroSubLayout, public IEventListener<OnHeroReplacedEvent> {
public:
    // Builds one ILvLobbyHero entry.
    engine::TemplateBuilder itemTemplate;
    engine::Transform* layoutListHero = nullptr;
    UiButtonTab* uiFormationTab = nullptr;
    std::vector<ILvBattleDeckHero*> listBattleDeck;
    std::vector<ILvLobbyHero*> listLobbyHero;
    UiLobbySelectedHero* selectedHero = nullptr;
    engine::Transform* figureHolder = nullptr;

    static PageHeroSubHero* instance();

    void init();
    // The selected hero's panel and figure show hero.
    void select(const HeroAsset& hero);

    void awake() override;
    void start() override { init(); }
    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnHeroReplacedEvent) override {}

private:
    void spawnHeroItems();
};

}  // namespace game
