/*
 * Sells healing for the whole party. setData fills the options from the reached round and the
 * player's coins and lists the heroes; a tap records one option in pending_ and closes. The Closed
 * action then heals every hero and takes the coins.
 */
#include "src/events/village/PopupHealth.h"

#include "engine/core/GameObject.h"
#include "src/board/map/StageMap.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/registries/Partner.h"
#include "src/core/utils/TransformExtensions.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {
namespace {
Player* runPlayer() {
    GcQuorl* run = partner<GcQuorl>("PopupHealth");
    return run ? run->player() : nullptr;
}
}  // namespace

void PopupHealth::Open() {
    // Reset before the base opens, so PreOpen can tell whether setData has already run for this
    // opening.
    isSetUp_ = false;
    Popup::Open();
}

void PopupHealth::setData() {
    isSetUp_ = true;
    pending_ = -1;
    GcQuorl* run = partner<GcQuorl>("PopupHealth");
    StageMap* map = run ? run->stageMap() : nullptr;
    Player* player = runPlayer();
    const int round = map ? map->reachedRound() : 0;
    // Stops at the shorter list, so an option without a percentage is not filled. A missing map
    // counts as round 0 and a missing player as 0 coins.
    for (std::size_t i = 0; i < listIlvHealth.size() && i < listHealPercent.size(); ++i)
        listIlvHealth[i]->setData(listHealPercent[i], round, player ? player->coin() : 0);
    if (!layoutHero) return;
    // setData can run more than once, so the old rows go first; otherwise each hero would be
    // listed again.
    TransformExtensions::clearAllChildren(layoutHero);
    if (player)
        for (const auto& hero : player->listHero)
            if (ILvHealthHero* row = iLvHealthHero.instantiate(layoutHero)) row->setData(*hero);
}

void PopupHealth::onClickButtonSelectHp(int index) {
    // Index and state are checked before the option is read, and pending_ lets only the first
    // accepted tap through.
    if (!isSetUp_ || pending_ >= 0 || isClosing() || index < 0 || index >= static_cast<int>(listIlvHealth.size())) return;
    ILvHealth* option = listIlvHealth[static_cast<std::size_t>(index)];
    if (!option->buttonText || !option->buttonText->interactable()) return;
    pending_ = index;
    for (ILvHealth* cell : listIlvHealth)
        if (cell->buttonText) cell->buttonText->setInteractable(false);
    Close();
}

void PopupHealth::onPopupAction(PopupAction action) {
    Popup::onPopupAction(action);
    if (action == PopupAction::PreOpen && !isSetUp_) setData();
    if (action != PopupAction::Closed) return;
    const int index = std::exchange(pending_, -1);
    Player* player = runPlayer();
    // Without a player nothing is healed or charged, and the taken index is dropped.
    if (index < 0 || !player) return;
    const ILvHealth* option = listIlvHealth[static_cast<std::size_t>(index)];
    for (const auto& hero : player->listHero) hero->updateHpPercent(option->percent());
    // Sent after the loop, when every hero already has the new health.
    OnUpdateHpAllHero::trigger(true);
    player->updateCoin(-option->coin(), true);
}

PopupHealth* CanvasGlobal::showPopupHealth() {
    PopupHealth* popup = showPopup<PopupHealth>();
    if (popup) popup->setData();
    return popup;
}

}  // namespace game
