/*
 * Decides which talents of a row may be bought and passes that permission on after each purchase.
 * updateUi derives it from the saved marks, then gives each cell a listener that opens its
 * successor, in this row or the next. The side talent is handled apart in updateTalentRight,
 * because it depends on the whole chain and on the row two above. Rows find each other through the
 * list and their index.
 */
#include "src/lobby/talents/ILvTalent.h"

#include "engine/resources/TextTable.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/settings/UserAccount.h"
#include "src/data/tables/SmallTables.h"
#include "src/lobby/talents/UiListTalent.h"

namespace game {

ILvTalent* ILvTalent::setData(UiListTalent* list, const TalentAsset& asset, int rowIndex) {
    listTalent = list;
    talentAsset = &asset;
    index = rowIndex;
    if (engine::Text* level = textLevel.get())
        level->setText(CommonUtils::FormatString(engine::Texts::get("talent.level"), asset.requireReached));
    previousRow = list ? list->row(rowIndex - 1) : nullptr;
    nextRow = list ? list->row(rowIndex + 1) : nullptr;
    updateUi();
    CheckNotificationEvent::trigger();
    return this;
}

void ILvTalent::updateUi() {
    if (!talentAsset) return;
    const int reached = UserAccount::levelRounded();
    const std::vector<TalentSingleAsset>& chain = talentAsset->listTalentSingle;
    // The shorter list sets the limit: with 3 cells and 2 talents, only cells 0 and 1 are filled,
    // and cell 1 acts as the row's last.
    const std::size_t cells = std::min(listTalentSingle.size(), chain.size());
    for (std::size_t k = 0; k < cells; ++k) {
        ILvTalentSingle* cell = listTalentSingle[k].get();
        if (!cell) continue;
        const TalentSingleAsset* predecessor = nullptr;
        // Cell 2 waits for talent 1 of the same row, while cell 0 waits for the last talent of the
        // previous row. Without a previous row or any talents in it, the predecessor stays null
        // and the cell is payable as far as order goes.
        if (k > 0) {
            predecessor = &chain[k - 1];
        } else if (ILvTalent* previous = previousRow.get(); previous && previous->talentAsset && !previous->talentAsset->listTalentSingle.empty()) {
            predecessor = &previous->talentAsset->listTalentSingle.back();
        }
        cell->setData(listTalent.get(), chain[k])
            ->setLevelReached(reached >= talentAsset->requireReached)
            ->setCanPay(!predecessor || TalentHelper::isTalentUnlocked(predecessor->id));
        engine::Ref<ILvTalent> self(this);
        if (k + 1 < cells) {
            engine::Ref<ILvTalentSingle> next = listTalentSingle[k + 1];
            // Only the successor's flag changes here, which is enough because isPayable combines
            // it with the level and the saved mark at each call.
            cell->setListenerUpgrade([next] {
                if (ILvTalentSingle* n = next.get()) n->setCanPay(true);
            });
        } else if (nextRow.get()) {
            cell->setListenerUpgrade([self] {
                ILvTalent* row = self.get();
                if (!row) return;
                if (ILvTalent* next = row->nextRow.get(); next && !next->listTalentSingle.empty())
                    if (ILvTalentSingle* first = next->listTalentSingle.front().get()) first->setCanPay(true);
                // The row's last talent may have completed the chain, which is one of the side
                // talent's two conditions, so it is evaluated again.
                row->updateTalentRight();
            });
        } else {
            cell->setListenerUpgrade(nullptr);
        }
    }
    updateTalentRight();
}

bool ILvTalent::isChainUnlocked() const {
    if (!talentAsset) return false;
    for (const TalentSingleAsset& talent : talentAsset->listTalentSingle)
        if (!TalentHelper::isTalentUnlocked(talent.id)) return false;
    return true;
}

void ILvTalent::updateTalentRight() {
    ILvTalentSingle* right = itemRight.get();
    if (!right || !talentAsset) return;
    if (!talentAsset->hasRight) {
        right->gameObject()->setActive(false);
        return;
    }
    right->gameObject()->setActive(true);
    UiListTalent* list = listTalent.get();
    ILvTalent* twoUp = list ? list->row(index - 2) : nullptr;
    // A missing row, or one without a side talent, counts as fulfilled. Row 4 therefore looks at
    // row 2's side talent, and if row 2 has none, only row 4's own chain matters.
    const bool chainCondition = !twoUp || !twoUp->talentAsset || !twoUp->talentAsset->hasRight ||
                                TalentHelper::isTalentUnlocked(twoUp->talentAsset->talentRight.id);
    right->setData(list, talentAsset->talentRight)
        ->setLevelReached(UserAccount::levelRounded() >= talentAsset->requireReached)
        ->setCanPay(chainCondition && isChainUnlocked());
    engine::Ref<UiListTalent> owner(list);
    const int below = index + 2;
    // Buying this side talent fulfils the upper condition for the row two below, so only that
    // row's chain is left to check: a purchase in row 4 updates row 6.
    right->setListenerUpgrade([owner, below] {
        UiListTalent* l = owner.get();
        ILvTalent* row = l ? l->row(below) : nullptr;
        if (!row) return;
        if (ILvTalentSingle* cell = row->itemRight.get()) cell->setCanPay(row->isChainUnlocked());
    });
}

}  // namespace game
