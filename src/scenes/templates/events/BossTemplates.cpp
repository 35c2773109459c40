// The boss's presentation windows: the arrival banner, the boss information and the boss-bonus flash.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Template.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "src/events/battles/ILvEnemySkill.h"
#include "src/events/battles/PopupBossAppear.h"
#include "src/events/battles/PopupBossInfoIngame.h"
#include "src/events/battles/PopupGzBossBonus.h"
#include "src/scenes/SceneKit.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game::scenekit {
namespace {

// Builds the windows that announce a boss, explain it and show the bonus for it, and registers
// them by path. The arrival banner runs on two tweens and closes itself when the second ends, the
// information window closes by its button, and the bonus window leaves its flashing to its popup
// component. The information window also loads the skill row template by path, so
// registerBossTemplates has to run before that window is built.
constexpr float kBannerGrowSeconds = 0.35f;
// The fade waits for the growth and the hold, so it starts at 0.35 + 1.6 = 1.95 seconds and ends
// at 2.35.
constexpr float kBannerHoldSeconds = 1.6f;
constexpr float kBannerFadeSeconds = 0.4f;
// These amounts only fill the captions of the bonus window. Changing them here changes the text,
// not what the player is given.
constexpr int kBonusDiamonds = 50;
constexpr int kBonusGold = 500;

// Adds a tween that starts by itself when its object is enabled. The start value is not a
// parameter: the tween is given only its end, so the caller has to put the object into the opening
// state first.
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

// Builds the arrival banner. The strip grows and the root fades, so the two tweens work on
// different objects and do not disturb each other.
engine::GameObject* bossAppearWindow() {
    engine::GameObject* go = engine::GameObject::createUi(std::string(PopupBossAppear::kTemplateName));
    go->rectTransform()->setSizeDelta({1080, 320});
    auto* popup = go->addComponent<PopupBossAppear>();
    // A finished banner has a full-size strip and a root faded to zero, so a used copy would not
    // be in the state the opening needs.
    popup->preventCaching = true;
    popup->backgroundColor = {0, 0, 0, 0.35f};
    // The fade acts on this group, which takes the strip and both texts with it. Without it, each
    // graphic would need a fade of its own.
    go->addComponent<engine::CanvasGroup>();
    engine::GameObject* strip = engine::GameObject::createUi("Strip", go->transform());
    strip->rectTransform()->setSizeDelta({1080, 320});
    // Starts as a thin band at a fifth of its height. OutBack then carries it slightly past full
    // size before it settles.
    strip->transform()->setLocalScale({1, 0.2f, 1});
    addPanelImage(strip, "ui/panels/buttonRed", kDeclineColor)->setRaycastTarget(false);
    popup->textTitle = label("Title", strip->transform(), "", {0, 30}, 72)->getComponent<engine::Text>();
    label("Subtitle", strip->transform(), text("boss.appear.subtitle"), {0, -70}, 40);
    auto* grow = animation(strip, engine::TweenAnimationKind::Scale, {1, 1, 1}, kBannerGrowSeconds, 0, engine::Ease::OutBack);
    auto* fade = animation(go, engine::TweenAnimationKind::Fade, {0, 0, 0}, kBannerFadeSeconds,
                           kBannerGrowSeconds + kBannerHoldSeconds, engine::Ease::Linear);
    popup->listTween = {engine::Ref<engine::TweenAnimation>(grow), engine::Ref<engine::TweenAnimation>(fade)};
    engine::Ref<PopupBossAppear> self(popup);
    // The end of the fade is what closes the popup, so a change that stops this tween from
    // completing would leave an invisible window open.
    fade->onComplete.push_back([self] {
        if (PopupBossAppear* p = self.get()) p->Close();
    });
    return go;
}

// Makes a prize caption and widens its box, so that a longer amount or translation still has room
// at size 56.
engine::Text* prizeLabel(const std::string& name, engine::Transform* parent, const std::string& caption, engine::Vector2 position) {
    engine::GameObject* go = label(name, parent, caption, position, 56);
    go->rectTransform()->setSizeDelta({520, 110});
    return go->getComponent<engine::Text>();
}

// Builds the bonus flash: a coloured banner that the popup recolours through coloringBg, and a
// dark plate with the prizes on it.
engine::GameObject* bossBonusWindow() {
    engine::GameObject* go = engine::GameObject::createUi(std::string(PopupGzBossBonus::kTemplateName));
    go->rectTransform()->setSizeDelta({1080, 1920});
    auto* popup = go->addComponent<PopupGzBossBonus>();
    popup->preventCaching = true;
    popup->backgroundColor = {0, 0, 0, 0};
    // The flash is a banner behind the prizes: a whole screen of changing hues hides the board and hurts the eyes.
    engine::GameObject* banner = uiChild("Banner", go->transform(), {1040, 600}, {0, 40});
    auto* bg = addFlatImage(banner, {1, 0, 0, 1});
    bg->setRaycastTarget(false);
    popup->coloringBg = bg;
    // Created after the banner, so it draws over the flash and keeps the texts readable. Both are
    // centred at y = 40, and the plate is 120 units smaller each way, which leaves a flashing
    // border of 60 units all round.
    engine::GameObject* prizes = uiChild("Prizes", go->transform(), {920, 480}, {0, 40});
    engine::Image* plate = addFlatImage(prizes, {0.08f, 0.09f, 0.14f, 0.85f});
    plate->setRaycastTarget(false);
    label("Title", prizes->transform(), text("boss.bonus.title"), {0, 150}, 72)->rectTransform()->setSizeDelta({880, 120});
    pictureBox("DiamondIcon", prizes->transform(), {96, 96}, {-220, 10}, "boss/bonus/Diamond");
    pictureBox("GoldIcon", prizes->transform(), {96, 96}, {-220, -120}, "boss/bonus/Gold");
    popup->textRewardDiamond =
        prizeLabel("Diamonds", prizes->transform(), text("boss.bonus.diamond", kBonusDiamonds), {60, 10});
    popup->textRewardGold = prizeLabel("Gold", prizes->transform(), text("boss.bonus.gold", kBonusGold), {60, -120});
    return go;
}

constexpr const char* kSkillRowPath = "templates/boss/ILvEnemySkill";

// Creates a text that starts empty and returns its component, for the fields the popup fills from
// the boss's data.
engine::Text* infoText(const std::string& name, engine::Transform* parent, engine::Vector2 position, int size) {
    return label(name, parent, "", position, size)->getComponent<engine::Text>();
}

// Builds one tappable skill slot. Its parts are stacked by creation order: the slot's own picture,
// then the selection marker, then the icon.
engine::GameObject* skillRow() {
    engine::GameObject* go = engine::GameObject::createUi("ILvEnemySkill");
    go->rectTransform()->setSizeDelta({130, 130});
    auto* row = go->addComponent<ILvEnemySkill>();
    addPanelImage(go, "ui/panels/slot", kNeutralColor);
    engine::GameObject* marker = engine::GameObject::createUi("MarkerSelected", go->transform());
    // The marker is 10 units larger than the slot, so it shows as a 5-unit rim around it.
    marker->rectTransform()->setSizeDelta({140, 140});
    // The marker and the icon let taps through, so the slot's own picture on the root receives
    // them for the button.
    addPanelImage(marker, "ui/frames/Legendary", kAcceptColor)->setRaycastTarget(false);
    row->markerSelected = marker;
    engine::GameObject* icon = engine::GameObject::createUi("Icon", go->transform());
    icon->rectTransform()->setSizeDelta({100, 100});
    auto* image = icon->addComponent<engine::Image>();
    image->setRaycastTarget(false);
    row->icon = image;
    auto* button = go->addComponent<engine::Button>();
    engine::Ref<ILvEnemySkill> self(row);
    button->onClick.addListener([self] {
        if (ILvEnemySkill* r = self.get()) r->onClick();
    });
    return go;
}

// Builds the boss information window with its labels in place and its values empty. The popup
// fills the name, level, damage and portrait, creates the skill rows, and shows the details of a
// skill in the texts below them.
engine::GameObject* bossInfoWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupBossInfoIngame::kTemplateName), {1000, 1200});
    auto* popup = go->addComponent<PopupBossInfoIngame>();
    engine::Transform* t = go->transform();
    label("Title", t, text("boss.info.title"), {0, 540}, 56);
    engine::GameObject* portrait = engine::GameObject::createUi("Preview", t);
    portrait->rectTransform()->setSizeDelta({300, 300});
    portrait->rectTransform()->setAnchoredPosition({0, 300});
    auto* image = portrait->addComponent<engine::Image>();
    // Boss pictures can have different proportions, and this fits them into the square without
    // distortion.
    image->setPreserveAspect(true);
    image->setRaycastTarget(false);
    popup->preview = image;
    popup->bossName = infoText("BossName", t, {0, 110}, 52);
    label("LevelLabel", t, text("boss.info.level"), {-250, 30}, 34);
    popup->level = infoText("Level", t, {-250, -20}, 40);
    label("DamageLabel", t, text("boss.info.damage"), {250, 30}, 34);
    popup->damage = infoText("Damage", t, {250, -20}, 40);
    engine::GameObject* rows = engine::GameObject::createUi("ListSkillContainer", t);
    // Six skill slots take 6 * 130 + 5 * 20 = 880 of the row's 900 units. Fewer slots stay
    // centred.
    rows->rectTransform()->setSizeDelta({900, 140});
    rows->rectTransform()->setAnchoredPosition({0, -140});
    auto* layout = rows->addComponent<engine::HorizontalLayoutGroup>();
    layout->setSpacing(20);
    layout->setChildAlignment(engine::TextAnchor::MiddleCenter);
    // The slots keep their 130-unit size. Letting the group control it would resize the slot but
    // not the marker and icon inside.
    layout->setChildControlWidth(false);
    layout->setChildControlHeight(false);
    layout->setChildForceExpandWidth(false);
    layout->setChildForceExpandHeight(false);
    popup->listSkillContainer = rows->transform();
    popup->rowTemplate = ComponentTemplate<ILvEnemySkill>(engine::Resources::load<engine::Template>(kSkillRowPath));
    popup->skillName = infoText("SkillName", t, {0, -270}, 44);
    popup->skillCooldown = infoText("SkillCooldown", t, {-200, -340}, 34);
    popup->skillPeriod = infoText("SkillPeriod", t, {200, -340}, 34);
    popup->description = infoText("Description", t, {0, -430}, 32);
    engine::Ref<PopupBossInfoIngame> self(popup);
    textButton("ButtonClose", t, text("wheels.close"), {0, -530}, {300, 100}, kDeclineColor)->onClick.addListener([self] {
        if (PopupBossInfoIngame* p = self.get()) p->Close();
    });
    return go;
}

}  // namespace

// Stores the builders without running them. The order of these lines does not matter, because the
// information window looks up the skill row only when it is built itself.
void registerBossTemplates() {
    engine::Templates::add(kSkillRowPath, [] { return skillRow(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupBossInfoIngame::kTemplateName), [] { return bossInfoWindow(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupBossAppear::kTemplateName), [] { return bossAppearWindow(); });
    engine::Templates::add(CanvasGlobal::templatePath(PopupGzBossBonus::kTemplateName), [] { return bossBonusWindow(); });
}

}  // namespace game::scenekit
