/*
 * Opens the stage window and, once started, switches its panels and resource bars whenever the tab
 * control reports a change.
 */
#include "src/lobby/stages/PopupSelectStageV2.h"

#include "src/ui/popups/CanvasGlobal.h"

namespace game {

PopupSelectStageV2* PopupSelectStageV2::show() {
    CanvasGlobal* global = CanvasGlobal::instance();
    return global ? global->showPopup<PopupSelectStageV2>() : nullptr;
}

void PopupSelectStageV2::start() {
    // The callback holds a Ref and looks the window up on each call, so a tab change reported
    // after the window is gone does nothing.
    engine::Ref<PopupSelectStageV2> self(this);
    if (uiTab) uiTab->setData(0, [self] {
        if (PopupSelectStageV2* popup = self.get()) popup->onTabChanged();
    });
}

void PopupSelectStageV2::onTabChanged() {
    const int tab = uiTab ? uiTab->tabIndex() : 0;
    if (panelSelectStage) panelSelectStage->gameObject()->setActive(tab == 0);
    if (panelSelectDungeon) panelSelectDungeon->setActive(tab == 1);
    if (panelSelectMultiplayer) panelSelectMultiplayer->setActive(tab == 2);
    if (hudStage) hudStage->setActive(tab != 1);
    if (hudDungeon) hudDungeon->setActive(tab == 1);
}

}  // namespace game
