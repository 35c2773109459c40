/*
 * Redraws the bound boss's hp from a listener on the run's frame action. The listener id is the
 * state that matters: zero means not joined, and onEnable and onDisable keep it paired with the
 * run that issued it.
 */
#include "src/battle/hud/UiBossHp.h"

#include <algorithm>

#include "engine/resources/TextTable.h"
#include "src/battle/enemies/Enemy.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"
#include "src/data/format/NumberFormat.h"

namespace game {

void UiBossHp::initUi() {
    if (engine::Slider* slider = sliderHp.get()) slider->setValueWithoutNotify(1);
    // The placeholder is for a missing boss only; with one bound, drawEnemy overwrites the full
    // bar straight away.
    if (!enemy)
        if (engine::Text* left = textHpLeft.get()) left->setText(engine::Texts::get("hud.bossHp.placeholder"));
    drawEnemy();
}

void UiBossHp::onEnable() {
    GcQuorl* run = partner<GcQuorl>("UiBossHp");
    if (!run || listener_ != 0) return;
    run_ = run;
    listener_ = run->onGameFrame().add([this] { drawEnemy(); });
}

void UiBossHp::onDisable() {
    // Removal goes to the remembered run, since the id belongs to its list. The listener captures
    // this widget, so it must not outlive it.
    if (GcQuorl* run = run_.get(); run && listener_ != 0) run->onGameFrame().remove(listener_);
    listener_ = 0;
    run_ = nullptr;
}

void UiBossHp::drawEnemy() {
    const Enemy* boss = enemy.get();
    if (!boss) return;
    // A boss whose max hp is not yet known reads as full rather than dividing by nothing.
    const float share = boss->maxHp > 0 ? std::clamp(boss->hp / boss->maxHp, 0.0f, 1.0f) : 1.0f;
    if (engine::Slider* slider = sliderHp.get()) slider->setValueWithoutNotify(share);
    if (engine::Text* left = textHpLeft.get())
        left->setText(display::NumberFormat::formatNumber(std::max(0.0f, boss->hp)));
}

}  // namespace game
