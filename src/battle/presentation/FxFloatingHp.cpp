/*
 * Sets text, place and start look first, then lets three separate tweens grow, lift and fade the
 * amount; the fade ends last, at 1.2 s, so it is the one that hands the object back.
 */
#include "src/battle/presentation/FxFloatingHp.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "src/data/format/NumberFormat.h"
#include "src/core/utils/CommonUtils.h"

namespace game {

void FxFloatingHp::show(int amount, engine::Vector3 position) {
    engine::Text* text = textScore.get();
    if (!text) return;
    const std::string& affix = engine::Texts::get("number.defaultAffix");
    text->setText(CommonUtils::FormatString(engine::Texts::get("floating.hp"), prefix, display::NumberFormat::formatNumber(amount, affix, affix)));
    // The fade of the last show left the text at alpha 0, so a reused object needs its alpha back.
    text->setAlpha(1);
    text->transform()->setLocalScale({0, 0, 0});
    engine::Tweens::doScale(text->transform(), 1.0f, kGrowSeconds).setEase(engine::Ease::OutBack);
    transform()->setPosition(position);
    gameObject()->setActive(true);
    engine::Ref<FxFloatingHp> self(this);
    engine::Tweens::doFade(text, 0, kFadeSeconds).setDelay(kFadeDelay).onComplete([self] {
        if (FxFloatingHp* view = self.get()) view->returnToPool();
    });
    engine::Tweens::doLocalMoveY(transform(), kRise, kRiseSeconds).setRelative().setEase(engine::Ease::OutExpo);
}

}  // namespace game
