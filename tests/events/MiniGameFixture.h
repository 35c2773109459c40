#pragma once
// A run on the board with the mini-game windows registered, and ways to read the purses.
#include "engine/platform/native/HalvexNativeSdk.h"
#include "engine/platform/native/NativeRuntime.h"
#include "src/board/player/Player.h"
#include "src/data/heroes/HeroHelper.h"
#include "tests/data/DataFixture.h"
#include "src/scenes/SceneKit.h"
#include "tests/board/BoardFixture.h"

namespace game::testing {

class MiniGameFixture : public BoardFixture {
protected:
    void SetUp() override {
        datatest::startModules();
        // An account that owns the first heroes, so that offers can be drawn.
        for (std::size_t i = 0; i < 12 && i < PersistenceAsset::instance().listHero.size(); ++i)
            HeroHelper::heroLevels().setLevel(PersistenceAsset::instance().listHero[i].id, 1);
        scenekit::registerMiniGameTemplates();
        scenekit::registerVillageTemplates();  // the claim window and the card views
        startAndSettle();
        // The hero cells the windows offer; after the start, which would otherwise open the first heroes' pick.
        scenekit::registerRunTemplates();
    }
    // Whether the native SDK has a rewarded ad to show.
    static void setAdReady(bool ready) { engine::native::NativeRuntime::current().halvexSdk().setAdReady(ready); }
    int coins() { return player->coin(); }
    int gems() { return player->currencyDiamondInt(); }
    // Steps until pred holds, for at most seconds; whether it held.
    template <class Pred>
    bool stepUntil(Pred pred, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 120) && !pred(); ++i) step();
        return pred();
    }
    template <class T>
    T* shown() {
        engine::GameObject* go = find(T::kTemplateName);
        return go && go->activeInHierarchy() ? go->getComponent<T>() : nullptr;
    }
};

}  // namespace game::testing
