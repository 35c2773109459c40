#pragma once
// A lobby page of two groups behind tabs: the research abilities under tab 0, a second group under tab 1.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/lobby/shell/LobbyPageView.h"
#include "src/ui/scrolling/UiButtonTab.h"

namespace game {

class PageResearch : public LobbyPageView {
public:
    UiButtonTab* uiTab = nullptr;
    std::vector<engine::Ref<engine::GameObject>> listGroupAbility;
    std::vector<engine::Ref<engine::GameObject>> listGroupPandora;

    void start() override;
    void onTabChanged();
};

}  // namespace game
