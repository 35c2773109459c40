#include "src/events/results/VfxDiamond.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "engine/tween/Tweens.h"
#include "src/battle/hud/UiInGameDiamond.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"
#include "src/data/format/NumberFormat.h"

namespace game {

void VfxDiamond::setData(int id) {
    if (engine::Text* label = textCoinValue.get())
        label->setText(display::NumberFormat::formatNumber(id, engine::Texts::get("vfxDiamond.prefix")));
    amount_ = id;
    if (engine::Transform* rising = move.get()) rising->setLocalPosition({0, 0, 0});
}

void VfxDiamond::showVfx(engine::Vector3 fromPos, engine::Vector3, std::function<void()> callback) {
    // The amount is taken now: a second flight started before this one lands brings its own.
    const engine::Ref<GcQuorl> run = partner<GcQuorl>("VfxDiamond");
    auto land = [amount = amount_, run, callback = std::move(callback)] {
        // The flight may land after the run is gone; the diamonds then have no purse to go to.
        if (GcQuorl* landedIn = run.get())
            if (Player* player = landedIn->player()) player->updateGem(static_cast<float>(amount), true);
        if (callback) callback();
    };
    // The flight always ends, even cut short, so the diamonds are never lost on the way.
    if (UiInGameDiamond* counter = UiInGameDiamond::instance())
        counter->showEffectGetDiamondVisually(fromPos, nullptr, std::move(land));
    else
        land();
    engine::Transform* rising = move.get();
    if (!rising) {
        gameObject()->setActive(false);
        return;
    }
    engine::Ref<engine::GameObject> self(gameObject());
    engine::Tweens::doLocalMoveY(rising, kRiseHeight, kRiseSeconds)
        .setEase(engine::Ease::OutQuad)
        .setLink(gameObject())
        .onComplete([self] {
            if (engine::GameObject* go = self.get()) go->setActive(false);
        });
}

}  // namespace game
