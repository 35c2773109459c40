/*
 * Opens and closes the wave-bonus history panel with paired scale and fade tweens, and adds a row
 * for each bonus event heard while enabled. Both tweens carry the panel as their id, so opening or
 * closing first kills whatever still runs on it. Their length is fixed from the game speed at the
 * moment of the call, so a later speed change does not alter a tween under way.
 */
#include "src/battle/presentation/MetaWaveBonus.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "src/board/run/GameHelper.h"
#include "src/core/components/ComponentExtensions.h"
#include "src/core/events/EventRegister.h"

namespace game {

void MetaWaveBonus::onEnable() {
    EventRegister::StartEventListener<OnBonusAssetAddedEvent>(this);
    EventRegister::StartEventListener<OnNewRoundStart>(this);
}

void MetaWaveBonus::onDisable() {
    EventRegister::StopEventListener<OnBonusAssetAddedEvent>(this);
    EventRegister::StopEventListener<OnNewRoundStart>(this);
}

void MetaWaveBonus::OnEvent(OnBonusAssetAddedEvent e) {
    if (e.asset) addItemHistory(*e.asset);
}

float MetaWaveBonus::panelSeconds() {
    // A stopped game would make the panel take for ever; it then moves at the normal speed.
    const float speed = GameHelper::timeScale();
    // At speed 2 the 0.3 seconds become 0.15; at speed 0 they stay 0.3.
    return speed > 0 ? kPanelSeconds / speed : kPanelSeconds;
}

void MetaWaveBonus::showPanelHistory() {
    engine::CanvasGroup* group = panelHistory.get();
    if (!group) return;
    engine::GameObject* panel = group->gameObject();
    // This also stops a close still under way, whose completion would otherwise deactivate the
    // panel just opened.
    engine::Tweens::kill(panel);
    // Over whatever the hud gained since it was built (the first run's hint cards): the player asked for it.
    transform()->setAsLastSibling();
    panel->setActive(true);
    // Each opening grows from the closed scale, even when it interrupts a close; the fade goes on
    // from the alpha it finds.
    panel->transform()->setLocalScale({kClosedScale, kClosedScale, kClosedScale});
    const float t = panelSeconds();
    engine::Tweens::doScale(panel->transform(), 1.0f, t).setEase(engine::Ease::OutBack).setId(panel).setLink(panel);
    engine::Tweens::doFade(group, 1, t).setEase(engine::Ease::Linear).setId(panel).setLink(panel);
    engine::Ref<engine::Transform> layout = layoutItemHistory;
    // The rows may be gone a frame later, so the lambda captures a reference and checks it again.
    ComponentExtensions::invokeDelayedOneFrame(this, [layout] {
        if (engine::Transform* rows = layout.get())
            if (engine::RectTransform* rect = rows->gameObject()->rectTransform()) engine::LayoutRebuilder::forceRebuildLayoutImmediate(rect);
    });
}

void MetaWaveBonus::hidePanelHistory() {
    engine::CanvasGroup* group = panelHistory.get();
    if (!group) return;
    engine::GameObject* panel = group->gameObject();
    engine::Tweens::kill(panel);
    const float t = panelSeconds();
    engine::Ref<engine::GameObject> self(panel);
    engine::Tweens::doScale(panel->transform(), kClosedScale, t)
        .setEase(engine::Ease::InBack)
        .setId(panel)
        .setLink(panel)
        .onComplete([self] {
            // Deactivated only once the shrink has ended, as doing it at the start would hide the
            // whole animation.
            if (engine::GameObject* go = self.get()) go->setActive(false);
        });
    engine::Tweens::doFade(group, 0, t).setEase(engine::Ease::Linear).setId(panel).setLink(panel);
}

ILvWaveBonusHistory* MetaWaveBonus::addItemHistory(const WaveBonusAsset& asset) {
    // Rows are added whether the panel is open or not, so opening it needs no refill.
    ILvWaveBonusHistory* row = prefabItemHistory.instantiate(layoutItemHistory.get());
    if (row) {
        // The newest bonus goes to the end of the layout, keeping the rows in the order they were
        // added.
        row->transform()->setAsLastSibling();
        row->setData(asset);
    }
    if (engine::GameObject* marker = markerNoHistory.get()) marker->setActive(false);
    return row;
}

}  // namespace game
