#pragma once
// The side panel of an evolution option: one cell per candidate, cells reused across showings. An exclusive
// option without candidates says why instead.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "src/core/utils/ComponentTemplate.h"
#include "src/events/shops/EvolutionType.h"

namespace game {

class ILvHeroEvoluable;
class RHero;

class PanelShowHeroesEvoluable : public engine::Behaviour {
public:
    static constexpr float kScaleSeconds = 0.2f;

    ComponentTemplate<ILvHeroEvoluable> itemTemplate;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::GameObject> nodeDescription;
    std::vector<engine::Ref<ILvHeroEvoluable>> listHeroEvoluable;

    void show(EvolutionType evolutionType, const std::vector<std::shared_ptr<RHero>>& listHeroStatus);
    void Close();
    // Cells showing a candidate.
    int shownCount() const;
};

}  // namespace game
