/*
 * Shows the boss with the hp left over from earlier attempts and starts the next attempt. Opening
 * leads through setData to showBoss, which draws the bar, number and figure from MetaBattleEvent
 * and the design. A tap on the battle button books the attempt and hands over to GcBattle. The
 * reenableDiceOnClose flag on the shared MetaBattleEvent records whether the window closes with or
 * without a fight.
 */
#include "src/events/battles/PopupBattleBossWorld.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/battle/BattleType.h"
#include "src/battle/GcBattle.h"
#include "src/battle/core/MetaBattleEvent.h"
#include "src/core/events/EventPayloads.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/format/NumberFormat.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

// A boss id that is already set is left alone, so the caller's callback is not replaced by an
// empty one.
void PopupBattleBossWorld::start() {
    // Opened by name, without data: the run's boss.
    if (bossId == 0) setData(MetaBattleEvent::kBossWorldBossId, {});
}

void PopupBattleBossWorld::setData(int id, std::function<void()> callBack) {
    callback = std::move(callBack);
    bossId = id;
    showBoss();
}

void PopupBattleBossWorld::showBoss() {
    MetaBattleEvent* events = MetaBattleEvent::instance();
    const float maxHp = events ? events->getMaxHpEnemy() : 0;
    const bool firstAttempt = !events || events->getCountFightSacrifice() < 1;
    // Before the first attempt there is no remainder to read, so the bar starts full. Later, 250
    // left of 1000 gives 0.25; a maximum of 0 gives an empty bar instead of a division by zero.
    const float left = firstAttempt ? maxHp : events->hpNextFight();
    if (hpBar) hpBar->setValueWithoutNotify(maxHp > 0 ? left / maxHp : 0);
    if (currentHp) currentHp->setText(display::NumberFormat::formatNumber(static_cast<int>(left)));
    if (engine::Transform* container = enemyContainer.get()) {
        for (int i = container->childCount() - 1; i >= 0; --i) engine::Object::destroy(container->getChild(i)->gameObject());
        if (const EnemyAsset* boss = PersistenceAsset::instance().getEnemy(bossId)) {
            engine::GameObject* go = engine::GameObject::createUi("BossFigure", container);
            go->rectTransform()->stretchToParent();
            auto* image = go->addComponent<engine::Image>();
            image->setPreserveAspect(true);
            image->setRaycastTarget(false);
            image->setSprite(engine::Resources::load<engine::Sprite>(boss->preview));
        }
    }
    if (events) events->reenableDiceOnClose = true;
}

void PopupBattleBossWorld::onClick() {
    // A second tap would spend another ticket and count another attempt.
    if (attacked_) return;
    attacked_ = true;
    MetaBattleEvent* events = MetaBattleEvent::instance();
    // Must come before Close(): showBoss set the flag for closing without a fight, and this close
    // leads into one.
    if (events) events->reenableDiceOnClose = false;
    OnUpdateTicketFightLeft::trigger(-1);
    Close();
    // From a count of 1 on, showBoss reads hpNextFight instead of the full hp.
    if (events) events->increaseCountFightSacrifice();
    GcBattle::fight(bossId, {}, true, kTimeBattle, BattleType::None);
}

void PopupBattleBossWorld::onPopupAction(PopupAction action) {
    if (action == PopupAction::PreClose && buttonBattle) buttonBattle->setInteractable(false);
    if (action == PopupAction::Closed && callback) callback();
}

PopupBattleBossWorld* CanvasGlobal::showPopupBattleBossWorld(int id, std::function<void()> callback) {
    PopupBattleBossWorld* popup = showPopup<PopupBattleBossWorld>();
    if (popup) popup->setData(id, std::move(callback));
    return popup;
}

}  // namespace game
