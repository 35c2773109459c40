#pragma once
// One hero of a result as a cell: the hero's picture.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

struct HeroAsset;

class ILvResultHero : public engine::Behaviour {
public:
    // Set by the scene.
    engine::Ref<engine::Image> imageCard;

    void setData(const HeroAsset& heroAsset);
};

}  // namespace game
