// The board's presentation in the game-play scene: the roll counter by the die, the die's animation, the
// token's sounds, the pool of tile-broken effects, the shield, fate price and countdown panels, and the
// board's own hero and magic card showings.
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/battle/presentation/AnimationDice.h"
#include "src/battle/presentation/FxAutoReturn.h"
#include "src/battle/presentation/MetaFate.h"
#include "src/battle/presentation/MetaPooler.h"
#include "src/battle/presentation/MetaShield.h"
#include "src/battle/presentation/MetaSoundInGame.h"
#include "src/battle/presentation/PanelCountExtendedTime.h"
#include "src/board/map/MetaVfxHeroCard.h"
#include "src/board/map/MetaVfxMagicCard.h"
#include "src/board/map/UiRollingDice.h"
#include "src/board/run/GameHelper.h"
#include "src/core/registries/ObjectPoolerInactive.h"
#include "src/scenes/SceneKit.h"

namespace game::scenekit {
namespace {

// Serves both as the sprite's path and as the key of the pooled template, so a change here moves
// both.
constexpr const char* kTileBrokenEffect = "board/effects/TileBroken";
// Names the animator state as well as the clip handed to AnimationDice; the two must stay equal
// for the roll to refer to the same state.
constexpr const char* kDiceRollState = "Roll";
// Used for both copies of the roll clip, so that the animator and the animation action agree on
// its length.
constexpr float kDiceRollSeconds = 0.9f;
constexpr engine::Vector2 kBoardCardSize{220, 300};
constexpr int kBoardCardOrder = 380;

// Builds one pooled effect. Over its 0.5 lifetime the scale is set to go from 0.5 to 1.5, three
// times the starting size.
engine::GameObject* buildTileBrokenEffect() {
    engine::GameObject* go = engine::GameObject::create("FxTileBroken");
    auto* renderer = go->addComponent<engine::SpriteRenderer>();
    renderer->setSprite(engine::Resources::load<engine::Sprite>(kTileBrokenEffect));
    renderer->setSortingOrder(kBoardCardOrder);
    auto* fx = go->addComponent<FxAutoReturn>();
    fx->lifetime = 0.5f;
    fx->startScale = 0.5f;
    fx->endScale = 1.5f;
    fx->sprite = renderer;
    return go;
}

// Wires the roll onto the object that dice already holds. Without that object nothing is added;
// without a button the animation is built but no click starts it.
void buildDiceAnimation(UiRollingDice* dice) {
    engine::GameObject* flying = dice->diceAnimation.get();
    if (!flying) return;
    auto* animator = flying->addComponent<engine::Animator>();
    engine::AnimatorController controller;
    controller.states.push_back({"Idle", engine::AnimationClip("Idle", 1), true, 1});
    controller.states.push_back({kDiceRollState, engine::AnimationClip(kDiceRollState, kDiceRollSeconds), false, 1});
    animator->setController(std::move(controller));
    auto* animation = flying->addComponent<AnimationDice>();
    animation->animatorModel = animator;
    animation->animationAction.animationClip = std::make_shared<engine::AnimationClip>(kDiceRollState, kDiceRollSeconds);
    // The die's roll follows the game speed, as its flight does.
    engine::Ref<AnimationDice> self(animation);
    // The listener keeps a Ref and checks it on each click, since the button may outlive the
    // animation. The time scale is read at the click and set before playing, so a speed changed
    // between two rolls counts from the next one.
    if (engine::Button* button = dice->diceButton.get())
        button->onClick.addListener([self] {
            if (AnimationDice* a = self.get()) {
                a->setTimeScale(GameHelper::getTimeScaleMathf());
                a->playAnimAction();
            }
        });
}

// A card face of the board's showings: frame, picture, name and a row of stars.
engine::GameObject* boardCard(const std::string& name, engine::Transform*& face) {
    // Nests Jump inside Move, so that the two can be moved independently. Jump is returned through
    // face and carries all the contents, while callers reach Move as child 0; another child put in
    // front of it would break them.
    engine::GameObject* go = engine::GameObject::createUi(name);
    go->rectTransform()->setSizeDelta(kBoardCardSize);
    engine::GameObject* move = uiChild("Move", go->transform(), kBoardCardSize, {0, 0});
    engine::GameObject* jump = uiChild("Jump", move->transform(), kBoardCardSize, {0, 0});
    face = jump->transform();
    addPanelImage(jump, "ui/panels/frame", {0.2f, 0.2f, 0.26f, 0.95f});
    return go;
}

// The text box is 10 narrower than the card, 210 wide, which leaves a margin of 5 on each side.
engine::Text* cardText(engine::Transform* face, const std::string& name, float y, int size) {
    engine::GameObject* go = label(name, face, "", {0, y}, size);
    go->rectTransform()->setSizeDelta({kBoardCardSize.x - 10, 40});
    return go->getComponent<engine::Text>();
}

std::vector<engine::Image*> cardStars(engine::Transform* face) {
    std::vector<engine::Image*> stars;
    // Stars are 28 wide and 28 apart: x runs -56, -28, 0, 28, 56, so the five touch and the row is
    // centred on the card.
    for (int i = 0; i < 5; ++i)
        stars.push_back(pictureBox("Star" + std::to_string(i), face, {28, 28}, {-56.0f + 28 * i, 130}, "ui/inventory/Star"));
    return stars;
}

// The card is switched off before VfxHeroCard is added and is returned switched off, so the
// component's fields are all set before the card is ever active.
engine::GameObject* buildBoardHeroCard() {
    engine::Transform* face = nullptr;
    engine::GameObject* go = boardCard("VfxHeroCard", face);
    go->setActive(false);
    auto* card = go->addComponent<VfxHeroCard>();
    card->move = go->transform()->getChild(0);
    card->jump = face;
    card->icon = pictureBox("Icon", face, {150, 150}, {0, 30}, "");
    card->elemental = pictureBox("Elemental", face, {44, 44}, {-78, 100}, "");
    card->profession = pictureBox("Profession", face, {44, 44}, {78, 100}, "");
    card->textName = cardText(face, "Name", -90, 26);
    card->listStar = cardStars(face);
    return go;
}

// Same frame and same switched-off return as the hero card, with a content line below the name in
// place of the elemental and profession pictures.
engine::GameObject* buildBoardMagicCard() {
    engine::Transform* face = nullptr;
    engine::GameObject* go = boardCard("VfxMagicCard", face);
    go->setActive(false);
    auto* card = go->addComponent<VfxMagicCard>();
    card->move = go->transform()->getChild(0);
    card->jump = face;
    card->icon = pictureBox("Icon", face, {140, 140}, {0, 40}, "");
    card->textName = cardText(face, "Name", -60, 26);
    card->textContent = cardText(face, "Content", -105, 18);
    card->listStar = cardStars(face);
    return go;
}

// The pool object is off while its template and size are filled in and is switched on last, so it
// never becomes active without a builder. It asks for one card to start with.
ObjectPooler* cardPool(engine::Transform* hud, const std::string& name, engine::TemplateBuilder builder) {
    engine::GameObject* go = uiChild(name, hud, kBoardCardSize, {0, 0});
    go->setActive(false);
    auto* pool = go->addComponent<ObjectPoolerInactive>();
    pool->objectTemplate = std::move(builder);
    pool->initSize = 1;
    go->setActive(true);
    return pool;
}

}  // namespace

// Needs a run object and a hud; dice may be null, which skips only the die's animation. Panels
// whose components need wiring are built switched off and switched on at the end, so keep new
// field assignments before the closing setActive(true).
void buildBoardPresentation(engine::GameObject* run, engine::Transform* hud, UiRollingDice* dice) {
    // Rounds look this counter up by name while a stage map is built, so it has to exist by then
    // or their roll text stays unset.
    label(kRollCounterName, hud, "", {0, -540}, 40)->rectTransform()->setSizeDelta({400, 60});
    if (dice) buildDiceAnimation(dice);

    auto* sounds = run->addComponent<MetaSoundInGame>();
    sounds->jump = soundOf("jump", 0.6f);
    sounds->jumpKnock = soundOf("jump_knock");
    auto* pooler = run->addComponent<MetaPooler>();
    // The template is handed straight to the pooler and is not added to the shared template
    // registry here.
    pooler->fxTileBrokend = std::make_shared<engine::Template>(engine::Template{kTileBrokenEffect, buildTileBrokenEffect});

    // The shield counter rests hidden until a shield is set.
    engine::GameObject* shield = uiChild("MetaShield", hud, {200, 70}, {360, 650});
    shield->setActive(false);
    engine::GameObject* count = uiChild("ShieldCount", shield->transform(), {200, 70}, {0, 0});
    pictureBox("Icon", count->transform(), {56, 56}, {-60, 0}, "board/effects/Shield");
    // MetaShield sits on the parent while the icon and number sit under count. Hiding count
    // therefore hides the whole display and leaves the component's own object active.
    auto* shieldMeta = shield->addComponent<MetaShield>();
    shieldMeta->shieldCount = count;
    engine::GameObject* shieldText = label("Text", count->transform(), "", {30, 0}, 36);
    shieldText->rectTransform()->setSizeDelta({120, 60});
    shieldMeta->textShield = shieldText->getComponent<engine::Text>();
    // Must come before the parent is switched on, or an empty counter would be showing from the
    // start.
    count->setActive(false);
    shield->setActive(true);

    engine::GameObject* fate = label("MetaFate", hud, "", {-380, 694}, 28);
    fate->rectTransform()->setSizeDelta({300, 60});
    fate->setActive(false);
    // The text lives on the same object as MetaFate, so it is fetched from there and no child is
    // needed.
    fate->addComponent<MetaFate>()->textPrice = fate->getComponent<engine::Text>();
    fate->setActive(true);

    engine::GameObject* countdown = uiChild("PanelCountExtendedTime", hud, {640, 100}, {0, 150});
    countdown->setActive(false);
    // The panel lies over the board, so its background is kept from catching clicks meant for what
    // is beneath it.
    addPanelImage(countdown, "ui/panels/panel", {0.1f, 0.1f, 0.14f, 0.9f})->setRaycastTarget(false);
    auto* group = countdown->addComponent<engine::CanvasGroup>();
    engine::GameObject* timeLeft = label("TextTimeLeft", countdown->transform(), "", {0, 0}, 40);
    timeLeft->rectTransform()->setSizeDelta({600, 90});
    auto* panel = countdown->addComponent<PanelCountExtendedTime>();
    panel->canvasGroup = group;
    panel->textTimeLeft = timeLeft->getComponent<engine::Text>();
    countdown->setActive(true);

    // One holder carries both showings, each with a pool of its own as a child, so hero and magic
    // cards never share a pool.
    engine::GameObject* cards = uiChild("BoardCards", hud, kBoardCardSize, {0, 0});
    cards->setActive(false);
    cards->addComponent<MetaVfxHeroCard>()->pooler = cardPool(cards->transform(), "HeroCardPool", buildBoardHeroCard);
    cards->addComponent<MetaVfxMagicCard>()->pooler = cardPool(cards->transform(), "MagicCardPool", buildBoardMagicCard);
    // The pools have already switched themselves on under a holder that is off; this last step
    // brings them and both showings to life together, with every pooler field set.
    cards->setActive(true);
}

}  // namespace game::scenekit
