/*
 * Builds one screen out of code: a camera, an overlay canvas with a button, a status label and a
 * scroll list, and below the label a world with a gliding sprite, a walking figure and a trigger
 * zone. The moving parts run on endless tweens and a looping animation, so nothing has to drive
 * them frame by frame. DemoStatus is where the results meet: the figure's event listener writes
 * one of its lines and the zone's DemoTriggerCounter the other, and either write redraws both.
 */
#include "src/scenes/demos/EngineDemoScene.h"

#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/scenes/SceneKit.h"

namespace game {

using namespace engine;
using namespace scenekit;

namespace {

constexpr Color kBackground{0.10f, 0.12f, 0.17f, 1};
constexpr Color kPanel{0.17f, 0.20f, 0.28f, 1};
constexpr Color kAccent{0.95f, 0.62f, 0.20f, 1};
constexpr Color kCaption{0.70f, 0.76f, 0.86f, 1};
constexpr Color kZoneEmpty{0.30f, 0.36f, 0.46f, 1};
constexpr Color kZoneOccupied{0.30f, 0.78f, 0.45f, 1};

// A label filling its parent, a little inset from the left.
Text* addChildLabel(GameObject* parent, std::string text, int size, engine::TextAnchor alignment) {
    // The label's rectangle follows its parent's size; only its left edge is moved in, by 24, so
    // the same helper serves the centred button and the left-aligned rows.
    GameObject* go = GameObject::createUi("Label", parent->transform());
    go->rectTransform()->stretchToParent();
    go->rectTransform()->setOffsetMin({24, 0});
    Text* label = addText(go, std::move(text), size);
    label->setAlignment(alignment);
    return label;
}

// A world caption above a row of the demo.
void worldCaption(const std::string& text, Vector2 at) {
    GameObject* go = GameObject::create("Caption");
    go->transform()->setPosition(at);
    auto* caption = go->addComponent<TextMesh>();
    caption->setText(text);
    caption->setFontSize(4);  // 0.4 world units a line
    caption->setColor(kCaption);
}

void buildEngineDemo(Scene&) {
    // The camera sees the 1080 x 1920 screen as 10.8 x 19.2 world units: 100 pixels a unit.
    GameObject* cameraObject = GameObject::create("Main Camera");
    cameraObject->setTag("MainCamera");
    cameraObject->transform()->setPosition({0, 0, -10});
    auto* camera = cameraObject->addComponent<Camera>();
    camera->setOrthographic(true);
    // This is half the visible height: 9.6 x 2 = 19.2 units, which is 1920 pixels at 100 a unit.
    camera->setOrthographicSize(9.6f);
    camera->setBackgroundColor(kBackground);

    // --- the UI: an overlay canvas on the portrait design
    GameObject* canvasObject = GameObject::createUi("Canvas");
    canvasObject->addComponent<Canvas>();
    canvasObject->addComponent<CanvasScaler>()->setReferenceResolution({1080, 1920});
    Transform* canvas = canvasObject->transform();

    addText(uiBox(canvas, "Title", {540, 1835}, {1000, 110}), text("demo.title"), 72)
        ->setFontStyle(engine::Text::FontStyle::Bold);

    // A button whose label counts its clicks, with a little punch on each.
    GameObject* buttonObject = uiBox(canvas, "DemoButton", {540, 1695}, {620, 130});
    Image* buttonImage = addFlatImage(buttonObject, kAccent);
    auto* button = buttonObject->addComponent<Button>();
    button->setTargetGraphic(buttonImage);
    Text* buttonLabel = addChildLabel(buttonObject, countText("demo.button.clicked", 0), 50, engine::TextAnchor::MiddleCenter);
    buttonLabel->setColor(kBackground);
    // The count lives outside the closure: an event raises copies of its listeners.
    auto clicks = std::make_shared<int>(0);
    // The listener holds Refs and tests them before use, since a click may be handled when the
    // label or the button is already gone.
    Ref<Text> label = buttonLabel;
    Ref<Transform> buttonTransform = buttonObject->transform();
    button->onClick.addListener([clicks, label, buttonTransform] {
        ++*clicks;
        if (label) label->setText(countText("demo.button.clicked", *clicks));
        if (buttonTransform) {
            // The running punch is ended before the next one starts, so quick clicks don't pile
            // several punches onto the same scale.
            Tweens::kill(buttonTransform.get(), true);
            Tweens::doPunchScale(buttonTransform.get(), {0.08f, 0.08f, 0}, 0.3f);
        }
    });

    GameObject* statusObject = uiBox(canvas, "DemoStatus", {540, 1550}, {1040, 120});
    // The text starts empty and is filled through DemoStatus, which finds this Text on its own
    // object; the two must stay together.
    addText(statusObject, "", 38);
    auto* status = statusObject->addComponent<DemoStatus>();

    // A scroll list: a masked viewport over a column of rows that sizes itself to them.
    addText(uiBox(canvas, "ListCaption", {540, 650}, {1000, 60}), text("demo.list.caption"), 34, kCaption);
    GameObject* list = uiBox(canvas, "DemoList", {540, 330}, {900, 560});
    addFlatImage(list, kPanel);
    auto* scroll = list->addComponent<ScrollRect>();
    scroll->setHorizontal(false);
    GameObject* viewport = GameObject::createUi("Viewport", list->transform());
    viewport->rectTransform()->stretchToParent();
    viewport->rectTransform()->setOffsetMin({12, 12});
    viewport->rectTransform()->setOffsetMax({-12, -12});
    scroll->setViewport(viewport->rectTransform());

    GameObject* content = GameObject::createUi("Content", viewport->transform());
    RectTransform* contentRect = content->rectTransform();
    // Anchored along the viewport's top edge with the pivot at the top centre, the column is as
    // wide as the viewport and grows downwards as rows are added.
    contentRect->setAnchorMin({0, 1});
    contentRect->setAnchorMax({1, 1});
    contentRect->setPivot({0.5f, 1});
    contentRect->setSizeDelta({0, 0});
    contentRect->setAnchoredPosition({0, 0});
    auto* column = content->addComponent<VerticalLayoutGroup>();
    column->setSpacing(8);
    // Rows keep the height they set themselves. Twenty rows of 84 with 19 gaps of 8 make 1832,
    // against a viewport of 560 - 24 = 536, so the list has plenty to scroll.
    column->setChildControlHeight(false);
    column->setChildForceExpandHeight(false);
    // The fitter takes the height from the column's preferred size, which is why the size delta
    // above can stay at zero.
    content->addComponent<ContentSizeFitter>()->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll->setContent(contentRect);
    for (int i = 1; i <= 20; ++i) {
        GameObject* row = GameObject::createUi("Row " + std::to_string(i), content->transform());
        row->rectTransform()->setSizeDelta({0, 84});
        Color shade = i % 2 ? Color{0.26f, 0.31f, 0.42f, 1} : Color{0.22f, 0.26f, 0.36f, 1};
        addFlatImage(row, shade);
        addChildLabel(row, text("demo.list.row", i), 40, engine::TextAnchor::MiddleLeft);
    }

    // --- the world
    // A sprite gliding back and forth for ever.
    worldCaption(text("demo.caption.tween"), {0, 4.8f});
    GameObject* tweened = GameObject::create("Tweened");
    tweened->transform()->setPosition({-3.6f, 3.9f, 0});
    auto* tweenedSprite = tweened->addComponent<SpriteRenderer>();
    tweenedSprite->setSprite(Sprite::placeholder("Tweened", {220, 110}));
    tweenedSprite->setColor({0.36f, 0.62f, 0.95f, 1});
    // One leg runs from -3.6 to 3.6 in 1.6 seconds, and Yoyo plays it back again. With -1 loops
    // the tween has no end of its own, so the link ties it to the sprite's object.
    Tweens::doMoveX(tweened->transform(), 3.6f, 1.6f)
        .setEase(Ease::InOutSine)
        .setLoops(-1, LoopType::Yoyo)
        .setLink(tweened);

    // A figure walking on the spot; its step events go to the status label.
    worldCaption(text("demo.caption.figure"), {0, 2.7f});
    GameObject* hero = GameObject::create("DemoFigure");
    hero->transform()->setPosition({0, 1.25f, 0});
    auto* figure = hero->addComponent<SkeletonAnimation>();
    figure->skeletonDataAsset = "demo_hero";
    figure->drawSize = {2.4f, 2.2f};
    figure->color = {0.85f, 0.55f, 0.85f, 1};
    figure->state().setAnimation(0, "walk", true);
    // Shown until the first step event replaces it with the running count.
    status->setFigureLine(text("demo.figure.playing", "walk"));
    figure->state().addEventListener(
        [statusRef = Ref<DemoStatus>(status), steps = 0](TrackEntry* entry, const EventData& event) mutable {
            ++steps;
            if (statusRef)
                statusRef->setFigureLine(text("demo.figure.events", entry->animationName(),
                                              countText("demo.count.event", steps), event.name));
        });

    // A trigger zone and a body passing through it.
    worldCaption(text("demo.caption.triggers"), {0, -0.5f});
    GameObject* zone = GameObject::create("Zone");
    zone->transform()->setPosition({0, -1.7f, 0});
    auto* zoneSprite = zone->addComponent<SpriteRenderer>();
    zoneSprite->setSprite(Sprite::placeholder("Zone", {220, 160}));
    zoneSprite->setColor(kZoneEmpty);
    auto* zoneBox = zone->addComponent<BoxCollider2D>();
    // 2.2 x 1.6 units match the 220 x 160 placeholder at 100 pixels a unit, so the visible zone is
    // also the one that triggers.
    zoneBox->setSize({2.2f, 1.6f});
    zoneBox->setIsTrigger(true);
    zone->addComponent<DemoTriggerCounter>()->status = status;

    GameObject* mover = GameObject::create("Mover");
    // The mover shares the zone's height of -1.7 and starts well outside it. With a half width of
    // 1.1 and a radius of 0.45, the two overlap while the mover's x lies between -1.55 and 1.55,
    // so a full pass gives one enter and one exit.
    mover->transform()->setPosition({-4.2f, -1.7f, 0});
    auto* moverSprite = mover->addComponent<SpriteRenderer>();
    moverSprite->setSprite(Sprite::placeholder("Mover", {90, 90}));
    moverSprite->setColor(kAccent);
    // Draws the mover over the zone, whose order is left as it was.
    moverSprite->setSortingOrder(1);
    mover->addComponent<CircleCollider2D>()->setRadius(0.45f);
    Tweens::doMoveX(mover->transform(), 4.2f, 1.5f)
        .setEase(Ease::InOutSine)
        .setLoops(-1, LoopType::Yoyo)
        .setLink(mover);
}

}  // namespace

void DemoStatus::setTriggerLine(std::string line) {
    triggerLine_ = std::move(line);
    show();
}

void DemoStatus::setFigureLine(std::string line) {
    figureLine_ = std::move(line);
    show();
}

// Both lines are written on every change, so setting one never wipes the other; a line not set yet
// is simply blank. The local pointer named text hides the text() lookup inside this statement.
void DemoStatus::show() {
    if (auto* text = getComponent<Text>()) text->setText(triggerLine_ + "\n" + figureLine_);
}

void DemoTriggerCounter::onTriggerEnter2D(Collider2D*) {
    ++enters_;
    report();
}

void DemoTriggerCounter::onTriggerExit2D(Collider2D*) {
    ++exits_;
    report();
}

// The zone counts as occupied while enters are ahead of exits: 3 enters and 2 exits tint it, 3 and
// 3 clear it. start() calls this as well, so the label shows zero counts before anything has
// passed.
void DemoTriggerCounter::report() {
    const bool occupied = enters_ > exits_;
    if (auto* sprite = getComponent<SpriteRenderer>()) sprite->setColor(occupied ? kZoneOccupied : kZoneEmpty);
    // The tint doesn't depend on the label: without a status the zone still changes colour and
    // keeps counting.
    if (status)
        status->setTriggerLine(text(occupied ? "demo.trigger.inside" : "demo.trigger",
                                    countText("demo.count.enter", enters_), countText("demo.count.exit", exits_)));
}

void registerEngineDemoScene() { SceneManager::registerScene("EngineDemo", buildEngineDemo); }

}  // namespace game
