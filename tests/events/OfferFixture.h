#pragma once
// A run for the in-run offer windows: the board fixture's run with the hero cell and offer windows
// registered and the account's collection loaded.
#include "engine/resources/TextTable.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/resources/DiamondResource.h"
#include "src/scenes/SceneKit.h"
#include "tests/board/BoardFixture.h"

namespace game::testing {

class OfferFixture : public BoardFixture {
protected:
    void startOffers(std::vector<int> heroes) {
        engine::Texts::load(engine::Texts::defaultFile());
        HeroHelper::instance().init();
        DiamondResource::instance().init();
        scenekit::registerRunTemplates();
        scenekit::registerOfferTemplates();
        startAndSettle(false, std::move(heroes));
    }
    RHero* hero(int id) { return player->getHero(id); }
};

}  // namespace game::testing
