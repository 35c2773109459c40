#pragma once
// A world for the reward windows: the data modules started as at start-up, the global canvas with the
// game's templates and texts, and a scene canvas. skipAds gives a start-up object in the ad manager's skip
// mode, whose rewarded ads pay on the next frame.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/relics/RelicHelper.h"
#include "src/data/pass/BattlePassHelper.h"
#include "src/startup/InitScript.h"
#include "src/ui/toast/Toast.h"
#include "tests/data/DataFixture.h"
#include "tests/ui/PopupFixture.h"

namespace rewardtest {

class RewardPopupFixture : public game::testing::PopupFixture {
protected:
    RewardPopupFixture() {
        datatest::startModules();
        game::HeroHelper::instance().lateInit();
        game::RelicHelper::instance().lateInit();
        game::BattlePassHelper::init();
        game::Toast::clearRecent();
    }

    void skipAds() {
        engine::GameObject* init = engine::GameObject::create("Init");
        init->setActive(false);
        auto* script = init->addComponent<game::InitScript>(std::vector<game::IHelperInit*>{},
                                                            std::vector<game::InitScript::ServiceStep>{});
        script->skipAllAds = true;
        init->setActive(true);
        step();
    }

    // The live object of that name under the global canvas, or null.
    static engine::GameObject* live(const std::string& name) {
        engine::GameObject* go = engine::GameObject::find(name);
        return go && !go->isDestroyed() && go->activeInHierarchy() ? go : nullptr;
    }
    static bool interactable(const std::string& name) {
        engine::GameObject* go = live(name);
        return go && go->getComponent<engine::Button>()->interactable();
    }
    static bool toasted(const std::string& key) {
        for (const auto& toast : game::Toast::recent())
            if (toast.text == engine::Texts::get(key)) return true;
        return false;
    }
};

}  // namespace rewardtest
