#include "src/battle/presentation/MetaWinEffect.h"

#include "engine/tween/Tweens.h"
#include "src/ui/popups/MetaPopupQueueIngame.h"

namespace game {

engine::GameObject* MetaWinEffect::showEffect(engine::Vector3 pos) {
    ObjectPooler* pooler = tubeFullEffectPooler.get();
    return pooler ? pooler->pullObjectNSetPosition(pos, true) : nullptr;
}

void MetaWinEffect::showEffectPopupWin(GameResult gameResult) {
    if (engine::GameObject* background = backgroudGame.get())
        engine::Tweens::doScale(background->transform(), kBackgroundScale, kBackgroundSeconds)
            .setEase(engine::Ease::OutQuad)
            .setLink(gameObject());
    if (MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance()) queue->closeCurrentPopupAndClear();
    // Hidden after a win as well as not shown, so a menu left up by an earlier call does not stay over it.
    if (engine::GameObject* shown = menu.get()) shown->setActive(gameResult != GameResult::Win);
}

}  // namespace game
