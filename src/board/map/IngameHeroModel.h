#pragma once
// A tappable hero figure of the run: a tap plays its attack once.
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "src/board/map/HeroSpinePreview.h"

namespace game {

class IngameHeroModel : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Ref<HeroSpinePreview> heroSpine;

    void onPointerClick(engine::PointerEventData&) override {
        if (HeroSpinePreview* spine = heroSpine.get()) spine->showAnimAttack();
    }
    void loadModel(int) {}
};

}  // namespace game
