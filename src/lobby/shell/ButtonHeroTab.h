#pragma once
// One tab of the hero page: selecting it unselects the tab selected before and shows its sub page.
#include "engine/core/Behaviour.h"
#include "src/lobby/shell/PageHeroSubLayout.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class ButtonHeroTab : public engine::Behaviour {
public:
    ItemNode* nodeTab = nullptr;
    PageHeroSubLayout* subLayout = nullptr;

    // The tab selected last, held by the world.
    static ButtonHeroTab* selectedTab();

    void setSelected(bool on);
    void onClick();
    // The hero list's tab starts selected.
    void start() override;
};

}  // namespace game
