/*
 * Dresses a wheel slice with its stars and frame, and finds the player the wheels work with. The
 * star row and the frame are set independently, and null images are passed over. No state is kept
 * between calls, so a caller passes the full star count or grade each time.
 */
#include "src/events/wheels/WheelStars.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "src/core/registries/Partner.h"
#include "src/core/utils/EnumNames.h"
#include "src/board/player/PlayerMain.h"
#include "src/board/run/GcQuorl.h"

namespace game {

void WheelStars::showStars(const std::vector<engine::Ref<engine::Image>>& listStar, int star) {
    for (int i = 0; i < static_cast<int>(listStar.size()); ++i) {
        engine::Image* image = listStar[static_cast<std::size_t>(i)].get();
        if (!image) continue;
        image->gameObject()->setActive(i < star);
        // Only the last lit star pulses: with star = 3 that is index 2. With star = 0, or more
        // stars than images, none does.
        if (i == star - 1)
            engine::Tweens::doFade(image, kPulseAlpha, kPulseSeconds)
                .setEase(engine::Ease::Linear)
                .setLoops(-1, engine::LoopType::Yoyo)
                .setLink(image->gameObject());
    }
}

void WheelStars::showFrame(engine::Image* frame, std::optional<Grade> grade) {
    if (!frame) return;
    // A grade of None is treated like no offer. Otherwise the enumerator's name is the sprite's
    // file name, so renaming a Grade value also means renaming its frame.
    const std::string name = grade && *grade != Grade::None ? enumName(*grade) : std::string(kPlainFrame);
    frame->setSprite(engine::Resources::load<engine::Sprite>(std::string(kFramesFolder) + "/" + name));
}

Player* WheelStars::runPlayer() {
    if (PlayerMain* main = PlayerMain::instance()) return main;
    GcQuorl* run = partner<GcQuorl>("WheelStars");
    return run ? run->player() : nullptr;
}

}  // namespace game
