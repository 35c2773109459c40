/*
 * Fills one label with an amount and runs two tweens on its transform together, scale and height;
 * the end of the longer one switches the object off.
 */
#include "src/battle/presentation/FloatCollectingText.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "src/core/utils/CommonUtils.h"

namespace game {

void FloatCollectingText::doAnimation(std::int64_t amount) {
    engine::Text* text = textAmount.get();
    if (!text) return;
    text->setText(CommonUtils::FormatString(engine::Texts::get("floating.collecting"), amount));
    engine::Transform* t = text->transform();
    t->setLocalScale({0, 0, 0});
    engine::GameObject* go = text->gameObject();
    // Two yoyo loops of 0.35 s take the scale to 1 and back to 0 in 0.7 s, inside the 0.8 s rise.
    engine::Tweens::doScale(t, 1.0f, kPopSeconds).setEase(engine::Ease::OutExpo).setLoops(2, engine::LoopType::Yoyo).setLink(go);
    engine::Ref<engine::GameObject> shown(go);
    engine::Tweens::doLocalMoveY(t, kRise, kRiseSeconds).setRelative().setEase(engine::Ease::InOutQuart).setLink(go).onComplete([shown] {
        if (engine::GameObject* g = shown.get()) g->setActive(false);
    });
    go->setActive(true);
}

}  // namespace game
