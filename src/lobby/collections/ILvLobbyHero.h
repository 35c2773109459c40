#pragma once
// The hero page's entry of one hero: its name, and for an owned hero its card progress, for one not owned a
// lock, greyed pictures and its price.
#include <vector>

#include "engine/ui/Text.h"
#include "src/lobby/collections/ILvLobbyHeroBase.h"
#include "src/shop/rows/ButtonPrice.h"
#include "src/ui/widgets/SliderText.h"

namespace game {

class ILvLobbyHero : public ILvLobbyHeroBase {
public:
    engine::Text* textName = nullptr;
    SliderText* sliderLevel = nullptr;
    engine::GameObject* markerLocked = nullptr;
    std::vector<engine::Image*> listTintLockingGraphic;
    ButtonPrice* buttonPrice = nullptr;

    void setData(const HeroAsset& hero) override;
    void updateUi() override;
    void onClick() override;
};

}  // namespace game
