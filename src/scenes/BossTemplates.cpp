// The boss's presentation windows: the arrival banner and the boss-bonus flash.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Template.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/events/battles/PopupBossAppear.h"
#include "src/events/battles/PopupGzBossBonus.h"
#include "src/scenes/SceneKit.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game::scenekit {
namespace {

constexpr float kBannerGrowSeconds = 0.35f;
constexpr float kBannerHoldSeconds = 1.6f;
constexpr float kBannerFadeSeconds = 0.4f;
// Within these builders the two amounts only fill the captions of the bonus window; nothing here
// grants them.
constexpr int kBonusDiamonds = 50;
constexpr int kBonusGold = 500;

// The tween plays on enable, so callers need not start it; what they order in time, they order
// through the delay.
engine::TweenAnimation* animation(engine::GameObject* go, engine::TweenAnimationKind kind, engine::Vector3 end, float seconds,
                                  float delay, engine::Ease ease) {
    auto* tween = go->addComponent<engine::TweenAnimation>();
    tween->kind = kind;
    tween->endValue = end;
    tween->duration = seconds;
    tween->delay = delay;
    tween->ease = ease;
    tween->playOnEnable = true;
    return tween;
}

// The banner runs itself: the strip grows, holds, the whole window fades, and the end of the fade
// closes the popup. The title is left empty here and reached through textTitle.
engine::GameObject* bossAppearWindow() {
    engine::GameObject* go = engine::GameObject::createUi(std::string(PopupBossAppear::kTemplateName));
    go->rectTransform()->setSizeDelta({1080, 320});
    auto* popup = go->addComponent<PopupBossAppear>();
    popup->preventCaching = true;
    popup->backgroundColor = {0, 0, 0, 0.35f};
    // On the same object as the fade tween, so the strip and both texts dim as one.
    go->addComponent<engine::CanvasGroup>();
    engine::GameObject* strip = engine::GameObject::createUi("Strip", go->transform());
    strip->rectTransform()->setSizeDelta({1080, 320});
    // Starts at a fifth of its height, 320 units showing as 64, until the grow tween brings it to
    // full scale. The texts are its children and are squashed with it.
    strip->transform()->setLocalScale({1, 0.2f, 1});
    addPanelImage(strip, "ui/panels/buttonRed", kDeclineColor)->setRaycastTarget(false);
    popup->textTitle = label("Title", strip->transform(), "", {0, 30}, 72)->getComponent<engine::Text>();
    label("Subtitle", strip->transform(), text("boss.appear.subtitle"), {0, -70}, 40);
    auto* grow = animation(strip, engine::TweenAnimationKind::Scale, {1, 1, 1}, kBannerGrowSeconds, 0, engine::Ease::OutBack);
    // Both tweens start on enable, so the delay has to cover growth and hold: 0.35 + 1.6 = 1.95
    // seconds. The fade then ends at 2.35 seconds.
    auto* fade = animation(go, engine::TweenAnimationKind::Fade, {0, 0, 0}, kBannerFadeSeconds,
                           kBannerGrowSeconds + kBannerHoldSeconds, engine::Ease::Linear);
    popup->listTween = {engine::Ref<engine::TweenAnimation>(grow), engine::Ref<engine::TweenAnimation>(fade)};
    // Held as a Ref and checked on completion, since the popup may be gone before the fade ends.
    engine::Ref<PopupBossAppear> self(popup);
    fade->onComplete.push_back([self] {
        if (PopupBossAppear* p = self.get()) p->Close();
    });
    return go;
}

engine::GameObject* bossBonusWindow() {
    engine::GameObject* go = engine::GameObject::createUi(std::string(PopupGzBossBonus::kTemplateName));
    go->rectTransform()->setSizeDelta({1080, 1920});
    auto* popup = go->addComponent<PopupGzBossBonus>();
    popup->preventCaching = true;
    // The popup's own background is fully transparent, so the red image below is the only tint. It
    // covers the whole window and ignores touches.
    popup->backgroundColor = {0, 0, 0, 0};
    auto* bg = addFlatImage(go, {1, 0, 0, 0.45f});
    bg->setRaycastTarget(false);
    popup->coloringBg = bg;
    label("Title", go->transform(), text("boss.bonus.title"), {0, 160}, 72);
    popup->textRewardDiamond =
        label("Diamonds", go->transform(), text("boss.bonus.diamond", kBonusDiamonds), {0, 20}, 52)->getComponent<engine::Text>();
    popup->textRewardGold = label("Gold", go->transform(), text("boss.bonus.gold", kBonusGold), {0, -80}, 52)->getComponent<engine::Text>();
    return go;
}

}  // namespace

// Each key comes from the same kTemplateName that names the window's root object, so the two
// cannot drift apart.
void registerBossTemplates() {
    engine::Templates::add(CanvasGlobal::templatePath(PopupBossAppear::kTemplateName), [] { return bossAppearWindow(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupGzBossBonus::kTemplateName), [] { return bossBonusWindow(); });
}

}  // namespace game::scenekit
