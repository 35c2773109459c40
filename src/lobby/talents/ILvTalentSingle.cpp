/*
 * Draws one talent cell from its saved unlock mark and carries a tap to the list's detail view,
 * which gets a callback that refreshes the cell and runs the row's listener after a purchase.
 */
#include "src/lobby/talents/ILvTalentSingle.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "src/data/tables/SmallTables.h"
#include "src/lobby/talents/UiListTalent.h"

namespace game {

ILvTalentSingle* ILvTalentSingle::setData(UiListTalent* list, const TalentSingleAsset& asset) {
    listTalent = list;
    talentSingleAsset = &asset;
    updateUi();
    return this;
}

bool ILvTalentSingle::isUnlocked() const { return talentSingleAsset && TalentHelper::isTalentUnlocked(talentSingleAsset->id); }

void ILvTalentSingle::updateUi() {
    if (!talentSingleAsset) return;
    engine::Image* image = icon.get();
    UiListTalent* list = listTalent.get();
    if (image && list) {
        const std::string path = TalentHelper::getIconTalent(list->mapTalentIcon, talentSingleAsset->buff.target);
        // With an empty path the image keeps the sprite it has.
        if (!path.empty()) image->setSprite(engine::Resources::load<engine::Sprite>(path));
    }
    setUnlocked(isUnlocked());
}

ILvTalentSingle* ILvTalentSingle::setLevelReached(bool reached) {
    isLevelReached = reached;
    if (engine::Image* image = icon.get()) image->setGrey(!reached);
    return this;
}

void ILvTalentSingle::onClick() {
    UiListTalent* list = listTalent.get();
    if (!list) return;
    engine::Ref<ILvTalentSingle> self(this);
    // Payability is worked out at the tap, so it includes permissions granted by purchases made
    // since the row was drawn.
    list->showDetail(this, isPayable(), [self] {
        if (ILvTalentSingle* cell = self.get()) cell->onUnlocked();
    });
}

void ILvTalentSingle::onUnlocked() {
    // The unlock mark is read back from the store here, so it must be saved before this runs.
    updateUi();
    if (upgradeAction) upgradeAction();
}

}  // namespace game
