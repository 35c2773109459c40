#pragma once
// The stats tab of the in-run hero information: one row per base stat of the hero, on alternating
// backgrounds. Rows are added at each init, so each opening needs a fresh window.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/core/utils/ComponentTemplate.h"

namespace game {

class ILvAttribute;
class RHero;

class PanelAttributeDetails : public engine::Behaviour {
public:
    // Set by the scene.
    engine::Ref<engine::Transform> panelRoot;
    engine::Ref<engine::Transform> layoutAttribute;
    ComponentTemplate<ILvAttribute> iLvAttribute;

    void init(const RHero& hero);
};

}  // namespace game
