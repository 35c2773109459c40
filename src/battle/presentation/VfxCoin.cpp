/*
 * Pays an amount of coins to the run's player and shows it with a rising label, while the counter
 * plays the coin flight. setData has to come before showVfx, because it stores the amount to be
 * credited and puts the label back at its origin. The rise is driven by riseStep_; the base class
 * flight is not started here.
 */
#include "src/battle/presentation/VfxCoin.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "src/battle/hud/UiIngameCoin.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"
#include "src/data/format/NumberFormat.h"

namespace game {

void VfxCoin::setData(int id) {
    if (engine::Text* label = textCoinValue.get())
        label->setText(display::NumberFormat::formatNumber(id, engine::Texts::get("vfxCoin.prefix"),
                                                           engine::Texts::get("number.defaultAffix")));
    amount_ = id;
    if (engine::Transform* rising = move.get()) rising->setLocalPosition({0, 0, 0});
}

void VfxCoin::showVfx(engine::Vector3 fromPos, engine::Vector3, std::function<void()> callback) {
    gameObject()->setActive(true);
    transform()->setLocalScale({1, 1, 1});
    // Credited before anything flies, so a flight cut short (no counter, the scene left) loses nothing.
    if (GcQuorl* run = partner<GcQuorl>("VfxCoin"))
        if (Player* player = run->player()) player->updateCoin(static_cast<float>(amount_), false);
    // Without a counter there is no landing to wait for, so the callback runs at once and the
    // caller is not left hanging.
    if (UiIngameCoin* counter = UiIngameCoin::instance())
        counter->showEffectGetCoinVisually(fromPos, nullptr, std::move(callback));
    else if (callback)
        callback();
    riseElapsed_ = 0;
    riseFrom_ = move.get() ? move.get()->localPosition().y : 0;
    riseStep_.start([this](float dt) { rise(dt); });
}

void VfxCoin::onDisable() {
    VfxReward::onDisable();
    riseStep_.stop();
}

void VfxCoin::update() {
    VfxReward::update();
    riseStep_.tickWithoutRun();
}

void VfxCoin::rise(float dt) {
    riseElapsed_ += dt;
    // The share stays 0 during the delay and then climbs to 1: at 0.7 s it is (0.7 - 0.2) / 1 =
    // 0.5, which eases to 0.75 and lifts the label by 112.5.
    const float share = std::clamp((riseElapsed_ - kRiseDelay) / kRiseSeconds, 0.0f, 1.0f);
    if (engine::Transform* rising = move.get()) {
        const engine::Vector3 at = rising->localPosition();
        const float eased = 1 - (1 - share) * (1 - share);
        rising->setLocalPosition({at.x, riseFrom_ + kRiseHeight * eased, at.z});
    }
    if (riseElapsed_ >= kRiseDelay + kRiseSeconds) {
        riseStep_.stop();
        gameObject()->setActive(false);
    }
}

}  // namespace game
