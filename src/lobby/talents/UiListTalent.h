#pragma once
// The talent tree: rows top to bottom, a progress bar of the account level over the rows, and the detail
// panel of the last tapped talent.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "src/data/tables/SmallTables.h"
#include "src/lobby/talents/ILvTalent.h"
#include "src/lobby/talents/PanelTalentDetail.h"

namespace game {

class UiListTalent : public engine::Behaviour {
public:
    static constexpr float kDetailPull = 0.85f;

    std::vector<engine::Ref<ILvTalent>> listILvTalent;
    engine::Ref<engine::Slider> progessionLevel;
    engine::Ref<engine::GameObject> touchDownRaycaster;
    engine::Ref<PanelTalentDetail> panelDetail;
    std::vector<TalentDisplay> mapTalentIcon;

    void onEnable() override { updateProgress(); }
    void onDisable() override { hideDetail(); }
    // More layout rows than talent rows show the last talent row again.
    void init();
    void updateProgress();
    void showDetail(ILvTalentSingle* cell, bool canPay, std::function<void()> onPay);
    void hideDetail();
    ILvTalent* row(int rowIndex) const;
};

}  // namespace game
