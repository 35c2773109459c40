#pragma once
// One candidate of an evolution option: the hero's picture in its grade's frame, its element and class, its
// power and its stars.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class RHero;

class ILvHeroEvoluable : public engine::Behaviour {
public:
    // Set by the scene.
    engine::Ref<engine::Image> frame, preview, elemental, profession;
    engine::Ref<engine::Text> textPower;
    std::vector<engine::Ref<engine::Image>> listStar;

    std::shared_ptr<RHero> hero;

    void setData(std::shared_ptr<RHero> hero_);
};

}  // namespace game
