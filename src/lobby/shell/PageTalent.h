#pragma once
// The lobby's relic and talent page: the relic list under tab 0, the talent tree's place under tab 1.
#include "src/lobby/collections/UiListRelic.h"
#include "src/lobby/shell/LobbyPageView.h"
#include "src/ui/scrolling/UiButtonTab.h"

namespace game {

class PageTalent : public LobbyPageView {
public:
    UiButtonTab* uiTab = nullptr;
    UiListRelic* panelListRelic = nullptr;
    // The talent tree comes with its own screen; until then its panel holds a label.
    engine::GameObject* panelListTalent = nullptr;

    engine::Routine init(int pageIndex, UnlockChecker stageToUnlockGetter) override;
    void onTabChanged();
};

}  // namespace game
