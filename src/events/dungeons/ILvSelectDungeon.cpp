/*
 * Shows a dungeon's ticket count and lock, and opens its entry window on a tap. The count is
 * redrawn on start, on enable and when that window closes, since tickets may have been spent
 * meanwhile.
 */
#include "src/events/dungeons/ILvSelectDungeon.h"

#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/dungeons/DungeonHelper.h"
#include "src/data/resources/DungeonTicketResource.h"
#include "src/data/resources/DarkMazeTicketResource.h"
#include "src/events/dungeons/DungeonFlow.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void ILvSelectDungeon::updateUi() {
    if (textValueDungeonTicket)
        textValueDungeonTicket->setText(CommonUtils::FormatString(engine::Texts::get("dungeon.tickets"),
                                                                  DungeonHelper::getValueDungeonTicket(dungeonType),
                                                                  DarkMazeTicketResource::kLimit));
    if (markerLocked) markerLocked->setActive(isLockedDungeon);
}

void ILvSelectDungeon::onClickSelectDungeon() {
    if (isLockedDungeon) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(engine::Texts::get("dungeon.locked"), 1.5f);
        return;
    }
    Popup* popup = DungeonFlow::openEntry(dungeonType);
    // openEntry has already handled the toast for a dungeon without a window.
    if (!popup) return;
    // The window can outlive this cell, so the listener holds a Ref and does nothing once the cell
    // is gone.
    engine::Ref<ILvSelectDungeon> self(this);
    popup->setOnClosedListener([self] {
        if (ILvSelectDungeon* cell = self.get()) cell->updateUi();
    });
}

}  // namespace game
