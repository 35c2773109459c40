/*
 * Stateless helpers through which card views load pictures, light stars and play the opening flip.
 * A path that loads no sprite leaves the image as it was. The endless blink and the flip are
 * linked to the objects they animate, so callers keep no handle to stop them.
 */
#include "src/battle/hud/CardLook.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "src/core/utils/EnumNames.h"

namespace game {

std::string CardLook::framePath(Grade grade) { return "ui/frames/" + std::string(enumName(grade)); }

void CardLook::setPicture(engine::Image* image, const std::string& path) {
    if (!image || path.empty()) return;
    if (auto sprite = engine::Resources::load<engine::Sprite>(path)) image->setSprite(std::move(sprite));
}

// Entries are used unchecked, so the list must hold no null.
void CardLook::showStars(const std::vector<engine::Image*>& listStar, int level, bool blink) {
    for (int i = 0; i < static_cast<int>(listStar.size()); ++i) {
        engine::Image* star = listStar[static_cast<std::size_t>(i)];
        star->setColor(star->color().withAlpha(1));
        star->gameObject()->setActive(i < level);
        // With level 3, indices 0 to 2 are lit and index 2 blinks; level 0 matches no index, so
        // nothing blinks.
        if (blink && i == level - 1)
            engine::Tweens::doFade(star, kBlinkAlpha, kBlinkSeconds)
                .setEase(engine::Ease::Linear)
                .setLoops(-1, engine::LoopType::Yoyo)
                .setLink(star->gameObject());
    }
}

void CardLook::flipOpen(ItemNode* nodeOpen, engine::Image* frameFade, std::function<void()> callback) {
    // With no node to turn, callback runs at once, so a caller waiting on it still goes on.
    if (!nodeOpen) {
        if (callback) callback();
        return;
    }
    engine::Transform* node = nodeOpen->gameObject()->transform();
    nodeOpen->setPositive(true);
    engine::Sequence flip = engine::Tweens::sequence();
    flip.append(engine::Tweens::doLocalRotate(node, {0, 0, 0}, kTurnSeconds).setEase(engine::Ease::OutQuad));
    // Two yoyo loops make one pulse, up to 1.4 and back, in 0.2 s.
    flip.join(engine::Tweens::doScale(node, kPulseScale, kTurnSeconds)
                  .setEase(engine::Ease::OutQuad)
                  .setLoops(2, engine::LoopType::Yoyo));
    if (frameFade) {
        frameFade->setColor(frameFade->color().withAlpha(1));
        flip.join(engine::Tweens::doFade(frameFade, 0, kFlashSeconds).setEase(engine::Ease::OutQuad));
    } else {
        flip.join(engine::Tweens::sequence().appendInterval(kFlashSeconds));
    }
    // Placed at an absolute 0.15 s, the end of the flash, with or without a flash image; the pulse
    // still has 0.05 s to run then.
    flip.insertCallback(kFlashSeconds, [callback = std::move(callback)] {
        if (callback) callback();
    });
    flip.setLink(nodeOpen->gameObject());
}

}  // namespace game
