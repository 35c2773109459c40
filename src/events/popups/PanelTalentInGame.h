#pragma once
// The skill tab of the in-run hero information: the hero's first skill with its cooldown and description,
// and one row per talent with the level that unlocks it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

struct HeroAsset;
class IlvHeroTalent;

class PanelTalentInGame : public engine::Behaviour {
public:
    // Set by the scene.
    engine::Ref<engine::GameObject> panelRoot;
    // Row i shows the hero's talent i with its unlock level.
    std::vector<engine::Ref<IlvHeroTalent>> listItemTalent;
    engine::Ref<engine::Text> textSkillName, textSkillCooldown, textSkillDescription;

    const HeroAsset* heroAsset = nullptr;

    void init(const HeroAsset& asset);
    // Nothing is upgraded in a run, so no quest or achievement step is counted (a step here could be had
    // again and again for nothing): the on-screen coin counters are brought up to date, nothing more.
    void onClickUpgrade();
};

}  // namespace game
