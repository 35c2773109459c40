#pragma once
// A run world with the village's windows: the board fixture's run, the windows' templates, a bonus-card bar
// and a lobby collection of heroes the offers are drawn from.
#include <memory>
#include <vector>

#include "src/battle/hud/IlvHoleItem.h"
#include "src/battle/hud/UiInGameHole.h"
#include "src/data/design/CardAssets.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "tests/board/BoardFixture.h"

namespace game::testing {

class VillageFixture : public BoardFixture {
protected:
    // The run with the given party on stage 1, the collection of heroes 1 to 20 owned, no popup open.
    void startVillageRun(std::vector<int> heroes = {6, 8}, int holes = 4) {
        scenekit::registerVillageTemplates();
        for (int id = 1; id <= 20; ++id) HeroHelper::heroLevels().setLevel(id, 1);
        startRun(false, std::move(heroes));
        engine::GameObject* bar = engine::GameObject::create("BonusHoles");
        holeBar = bar->addComponent<UiInGameHole>();
        for (int i = 0; i < holes; ++i) {
            auto* hole = engine::GameObject::create("Hole" + std::to_string(i), bar->transform())->addComponent<IlvHoleItem>();
            holeBar->listHoleItem.push_back(hole);
        }
        stepSeconds(0.1);
    }
    CanvasGlobal& canvas() { return *CanvasGlobal::instance(); }
    const HeroAsset* hero(int id) { return PersistenceAsset::instance().getHero(id); }
    const MagicCardAsset* card(int id) {
        for (const MagicCardAsset& asset : PersistenceAsset::instance().listMagicCard)
            if (asset.id == id) return &asset;
        return nullptr;
    }
    const BonusCardAsset* bonusCard(BonusCardId id) { return PersistenceAsset::instance().getBonusCard(id); }
    std::shared_ptr<RHero> offer(int heroId, int star = 1) {
        auto made = std::make_shared<RHero>(nullptr, 0);
        made->setData(player, hero(heroId), star);
        return made;
    }
    // Fills the party to six with heroes 1, 2, 3 ... not yet in it.
    void fillParty() {
        for (int id = 1; player->listHero.size() < 6; ++id) {
            bool held = false;
            for (const auto& member : player->listHero) held = held || member->id() == id;
            if (!held) player->onPurchasedHero(offer(id));
        }
    }
    int coins() const { return player->coin(); }
    // Enough frames for a popup's open, its timed steps and its close.
    void settle(double seconds = 3) { stepSeconds(seconds); }

    UiInGameHole* holeBar = nullptr;
};

}  // namespace game::testing
