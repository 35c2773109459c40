#pragma once
// The lobby's relic and talent page: the relic list under tab 0, the talent tree under tab 1.
#include "src/lobby/collections/UiListRelic.h"
#include "src/lobby/shell/LobbyPageView.h"
#include "src/lobby/talents/UiListTalent.h"
#include "src/ui/scrolling/UiButtonTab.h"

namespace game {

class PageTalent : public LobbyPageView {
public:
    UiButtonTab* uiTab = nullptr;
    UiListRelic* panelListRelic = nullptr;
    UiListTalent* panelListTalent = nullptr;

    engine::Routine init(int pageIndex, UnlockChecker stageToUnlockGetter) override;
    void onTabChanged();
};

}  // namespace game
