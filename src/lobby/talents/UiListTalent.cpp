/*
 * Fills the talent rows from the design table, sets the progress bar from the account level, and
 * opens or closes one shared detail panel together with its touch catcher.
 */
#include "src/lobby/talents/UiListTalent.h"

#include <algorithm>

#include "src/data/design/PersistenceAsset.h"
#include "src/data/settings/UserAccount.h"

namespace game {

void UiListTalent::init() {
    const std::vector<TalentAsset>& rows = PersistenceAsset::instance().listTalent;
    // With an empty table rows.size() - 1 would wrap around, so no row is filled and the bar is
    // left as it was.
    if (rows.empty()) return;
    for (std::size_t i = 0; i < listILvTalent.size(); ++i)
        if (ILvTalent* r = listILvTalent[i].get()) r->setData(this, rows[std::min(i, rows.size() - 1)], static_cast<int>(i));
    updateProgress();
}

void UiListTalent::updateProgress() {
    engine::Slider* slider = progessionLevel.get();
    if (!slider) return;
    const float rows = static_cast<float>(listILvTalent.size());
    // With five rows, level 1 gives 0, level 3 gives 0.5 and level 5 gives 1. One row would divide
    // by zero, so the bar is simply full.
    slider->setValue(rows > 1 ? (UserAccount::level() - 1) / (rows - 1) : 1.0f);
}

void UiListTalent::showDetail(ILvTalentSingle* cell, bool canPay, std::function<void()> onPay) {
    PanelTalentDetail* panel = panelDetail.get();
    if (!cell || !panel || !cell->talentSingleAsset) return;
    if (engine::GameObject* catcher = touchDownRaycaster.get()) catcher->setActive(true);
    const engine::Vector3 list = gameObject()->transform()->position();
    const engine::Vector3 at = cell->gameObject()->transform()->position();
    panel->gameObject()->setActive(true);
    // Only x is pulled toward the list: with the list at 0, a cell at 2 puts the panel at 1.7.
    panel->gameObject()->transform()->setPosition({list.x + (at.x - list.x) * kDetailPull, at.y, at.z});
    panel->setData(*cell->talentSingleAsset, canPay, std::move(onPay));
}

void UiListTalent::hideDetail() {
    if (engine::GameObject* catcher = touchDownRaycaster.get()) catcher->setActive(false);
    if (PanelTalentDetail* panel = panelDetail.get()) panel->gameObject()->setActive(false);
}

ILvTalent* UiListTalent::row(int rowIndex) const {
    if (rowIndex < 0 || rowIndex >= static_cast<int>(listILvTalent.size())) return nullptr;
    return listILvTalent[static_cast<std::size_t>(rowIndex)].get();
}

}  // namespace game
