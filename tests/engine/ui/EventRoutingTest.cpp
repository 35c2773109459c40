/*
 * Checks which object receives a press, click or drag, and in what order its handlers are called.
 * Small components write the events they take to a log, and the buttons made by the fixture add
 * their names to a list of clicks. Input is queued and delivered by the next frame, so the press,
 * move and release helpers each take one step. Helpers that find an object by name press at its
 * position, so whatever lies on top there gets the event. The tests go from hit order and blocking
 * through drags and world objects to handlers that change during an event.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/PointerHitArea.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "UiTestKit.h"

using namespace engine;

namespace {

// Writes every pointer event it takes as "name:kind", drags with their delta.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // The log is borrowed, not owned: the vector has to exist for as long as events can reach this
    // component.
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void onPointerDown(PointerEventData&) override { put("down"); }
    void onPointerUp(PointerEventData&) override { put("up"); }
    void onPointerClick(PointerEventData&) override { put("click"); }
    void onBeginDrag(PointerEventData& e) override { put("begin " + delta(e)); }
    void onDrag(PointerEventData& e) override { put("drag " + delta(e)); }
    void onEndDrag(PointerEventData&) override { put("end"); }

private:
    // Casts to int cut the fraction off towards zero, which keeps the log readable: 12.7 is
    // written as 12 and -4.2 as -4.
    static std::string delta(const PointerEventData& e) {
        return std::to_string(static_cast<int>(e.delta.x)) + "," + std::to_string(static_cast<int>(e.delta.y));
    }
    // Prefixed with the object's name, so recorders on several objects can share one log and show
    // the order between them.
    void put(const std::string& what) { log_->push_back(name() + ":" + what); }
    std::vector<std::string>* log_;
};

// Only press and click, so that a drag goes to whoever is above.
class ClickRecorder : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    explicit ClickRecorder(std::vector<std::string>* log) : log_(log) {}
    void onPointerDown(PointerEventData&) override { log_->push_back(name() + ":down"); }
    void onPointerUp(PointerEventData&) override { log_->push_back(name() + ":up"); }
    void onPointerClick(PointerEventData&) override { log_->push_back(name() + ":click"); }

private:
    std::vector<std::string>* log_;
};

// A world-space box that can be hit without any UI graphic. It is registered while enabled and
// taken out when disabled, so the list of hit areas holds no pointer to a component that is
// switched off.
class BoxHitArea : public Behaviour, public PointerHitArea {
public:
    // Half extents: (0.5, 0.5) covers a box one unit wide and high.
    explicit BoxHitArea(Vector2 half) : half_(half) {}
    bool containsWorldPoint(Vector2 p) const override {
        // The position is read at every test, so the box follows its object. Points on the edge
        // count as inside, and z plays no part.
        Vector3 c = transform()->position();
        return std::abs(p.x - c.x) <= half_.x && std::abs(p.y - c.y) <= half_.y;
    }
    GameObject* hitObject() const override { return gameObject(); }
    void onEnable() override { PointerHitAreas::add(this); }
    void onDisable() override { PointerHitAreas::remove(this); }

private:
    Vector2 half_;
};

using Log = std::vector<std::string>;

// A press handler that writes its name and may act on the object's other handlers.
class PressProbe : public Behaviour, public IPointerDownHandler {
public:
    // Without an action the probe just writes its label, which is what the second and third probes
    // in the test do.
    PressProbe(Log* log, std::function<void(PressProbe&)> act = {}) : log_(log), act_(std::move(act)) {}
    void onPointerDown(PointerEventData&) override {
        // Written before the action runs, so the log shows that this handler was reached whatever
        // the action does to the object.
        log_->push_back(label);
        if (act_) act_(*this);
    }
    // Several probes sit on one object and share its name, so a label tells them apart. It is set
    // after the component has been added.
    std::string label;

private:
    Log* log_;
    std::function<void(PressProbe&)> act_;
};

class EventRouting : public engine::testing::EngineFixture {
protected:
    EventRouting() { root = uikit::canvas(); }

    // Builds an image with a button on it, at a centre given in the parent's coordinates. The
    // image matters: it is what the pointer hits.
    Button* button(GameObject* parent, const std::string& name, Vector2 centre, Vector2 size = {200, 100}) {
        Image* img = uikit::image(parent, name, centre, size);
        auto* b = img->gameObject()->addComponent<Button>();
        // The name is captured by value, because the listener runs long after the parameter is
        // gone.
        b->onClick.addListener([this, name] { clicks.push_back(name); });
        return b;
    }

    // Input is only queued by the call; the frame that follows delivers it to the handlers.
    void press(Vector2 p) {
        Input::pointerDown(p);
        step();
    }
    void moveTo(Vector2 p) {
        Input::pointerMove(p);
        step();
    }
    void release(Vector2 p) {
        Input::pointerUp(p);
        step();
    }

    GameObject* root;
    std::vector<std::string> clicks;
};

TEST_F(EventRouting, TheTopmostTargetTakesTheClick) {
    button(root, "Under", {540, 960});
    Button* over = button(root, "Over", {540, 960});
    // Both buttons cover the same spot and the later sibling lies on top. Asserted, since a tap
    // that finds no target would make the checks below meaningless.
    ASSERT_TRUE(tap("Over"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Over"}));

    over->transform()->setAsFirstSibling();  // sibling order is hit order
    clicks.clear();
    // Still presses at the place of "Over", but "Under" is now the later sibling and takes the
    // click.
    tap("Over");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Under"}));

    // A canvas with a higher sorting order lies above, whatever the creation order.
    GameObject* top = uikit::canvas("Top", 5);
    button(top, "OnTop", {540, 960}, {50, 50});
    // Order 9 beats the other canvas's 5, so this canvas wins although it was created first.
    root->getComponent<Canvas>()->setSortingOrder(9);
    clicks.clear();
    tap("OnTop");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Under"}));
    root->getComponent<Canvas>()->setSortingOrder(0);
    clicks.clear();
    tap("OnTop");
    EXPECT_EQ(clicks, (std::vector<std::string>{"OnTop"}));
}

TEST_F(EventRouting, ANestedCanvasThatOverridesSortingTakesHitsByItsOwnOrder) {
    GameObject* popup = uikit::box(root, "Popup", {540, 960}, {400, 400});
    auto* nested = popup->addComponent<Canvas>();
    button(popup, "Inside", {200, 200});
    button(root, "LaterSibling", {540, 960});  // later in the same canvas: on top
    tap("Inside");
    // Without its own sorting the nested canvas is hit at its place in the parent's sibling order,
    // below the button that comes later.
    EXPECT_EQ(clicks, (std::vector<std::string>{"LaterSibling"}));
    // Both settings are needed: the order has no effect until the canvas overrides sorting, and 1
    // then lifts it above the parent canvas.
    nested->setOverrideSorting(true);
    nested->setSortingOrder(1);
    clicks.clear();
    tap("Inside");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Inside"}));
    // A mask above the nested canvas still clips its hits: shrunk, Inside lies outside it.
    popup->addComponent<RectMask2D>();
    popup->rectTransform()->setSizeDelta({10, 10});
    clicks.clear();
    tap("Inside");
    EXPECT_TRUE(clicks.empty());
    // A disabled mask no longer clips, so the same tap at the same place arrives again.
    popup->getComponent<RectMask2D>()->setEnabled(false);
    tap("Inside");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Inside"}));
}

// A view that refuses drags while its gate is shut, as a paged scroller does.
class GatedScroll : public ScrollRect {
public:
    // Starts shut. The overrides pass a drag on to the base class while it is open and swallow it
    // otherwise.
    bool open = false;
    void onBeginDrag(PointerEventData& e) override {
        if (open) ScrollRect::onBeginDrag(e);
    }
    void onDrag(PointerEventData& e) override {
        if (open) ScrollRect::onDrag(e);
    }
};

TEST_F(EventRouting, ScrollViewDragPhasesCanBeOverridden) {
    GameObject* view = uikit::box(root, "Pager", {540, 960}, {800, 800});
    view->addComponent<Image>();
    auto* scroll = view->addComponent<GatedScroll>();
    // Three times the width of the view, so there is content to scroll to on both sides.
    GameObject* content = uikit::box(view, "Pages", {400, 400}, {2400, 800});
    scroll->setContent(content->rectTransform());
    step();
    Vector2 before = content->rectTransform()->anchoredPosition();
    // The scroll view does take the drag, but the override keeps it from the base class, so the
    // content must not move at all.
    drag("Pager", {-200, 0}, 5);
    EXPECT_EQ(content->rectTransform()->anchoredPosition(), before);
    scroll->open = true;
    drag("Pager", {-200, 0}, 5);
    EXPECT_LT(content->rectTransform()->anchoredPosition().x, before.x - 100);
}

TEST_F(EventRouting, AClickNeedsTheReleaseOverThePressedObject) {
    Log log;
    uikit::image(root, "A", {300, 960}, {200, 200})->gameObject()->addComponent<ClickRecorder>(&log);
    uikit::image(root, "B", {700, 960}, {200, 200})->gameObject()->addComponent<ClickRecorder>(&log);

    press({300, 960});
    moveTo({700, 960});
    release({700, 960});
    // B sees neither the press nor the release. The up event goes to the object that was pressed,
    // wherever the pointer is by then.
    EXPECT_EQ(log, (Log{"A:down", "A:up"}));

    log.clear();
    press({300, 960});
    moveTo({700, 960});
    // Where the pointer has been in between doesn't matter, just what it is over at the release.
    // ClickRecorder handles no drags, so the long way round doesn't take the press away.
    moveTo({310, 950});  // back over A before letting go
    release({310, 950});
    EXPECT_EQ(log, (Log{"A:down", "A:up", "A:click"}));
}

TEST_F(EventRouting, HandlersAreFoundOnTheHitObjectOrItsParents) {
    Button* b = button(root, "Play", {540, 960}, {400, 200});
    GameObject* icon = uikit::box(b->gameObject(), "Icon", {100, 100}, {80, 80});
    icon->addComponent<Image>();  // a raycast target with no handler of its own
    GameObject* label = uikit::box(b->gameObject(), "Label", {200, 100}, {300, 80});
    label->addComponent<Text>()->setText("Play");  // texts take no hits by default

    // The icon is hit itself, and the search for a handler then climbs to the button above it.
    tap("Icon");
    // The label lets the pointer through to the button's own image behind it, so the click arrives
    // by another route than the icon's.
    tap("Label");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play", "Play"}));
}

// A blocker stops the pointer just when the image is a raycast target and its group blocks
// raycasts; with either one off, the button behind gets the click.
struct BlockerCase {
    const char* what;
    bool raycastTarget;
    bool groupBlocks;
    bool behindClicked;
};

TEST_F(EventRouting, AFullScreenBlockerSwallowsWhatLiesBehindIt) {
    const BlockerCase cases[] = {
        {"plain full-screen image", true, true, false},
        {"image not a raycast target", false, true, true},
        {"group that blocks no raycasts", true, false, true},
    };
    button(root, "Behind", {540, 960});
    // Created after the button, so it is the later sibling and lies on top.
    GameObject* modal = uikit::box(root, "Modal", {540, 960}, {1080, 1920});
    auto* blocker = modal->addComponent<Image>();
    blocker->setColor(Color::black().withAlpha(0));  // invisible, still blocks
    auto* group = modal->addComponent<CanvasGroup>();
    for (const BlockerCase& c : cases) {
        SCOPED_TRACE(c.what);
        blocker->setRaycastTarget(c.raycastTarget);
        group->setBlocksRaycasts(c.groupBlocks);
        clicks.clear();
        tap("Behind");
        EXPECT_EQ(!clicks.empty(), c.behindClicked);
    }
}

TEST_F(EventRouting, ANonInteractableButtonGivesNoClickButStillBlocks) {
    button(root, "Behind", {540, 960});
    Button* front = button(root, "Front", {540, 960});
    front->setInteractable(false);
    tap("Front");
    // An empty list covers both halves: Front gives no click, and the press doesn't fall through
    // to Behind either.
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(front->currentSelectionState(), Selectable::SelectionState::Disabled);

    front->setInteractable(true);
    // The button itself is interactable again; now the group alone holds it back.
    auto* group = front->gameObject()->addComponent<CanvasGroup>();
    group->setInteractable(false);
    tap("Front");
    EXPECT_TRUE(clicks.empty());
    group->setInteractable(true);
    tap("Front");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Front"}));
}

TEST_F(EventRouting, AScrollViewTakesOverAPressOnceTheDragPassesTheThreshold) {
    Log log;
    GameObject* view = uikit::box(root, "View", {540, 960}, {800, 800});
    view->addComponent<Image>();
    auto* scroll = view->addComponent<ScrollRect>();
    // Vertical scrolling alone, which is why the moves below go along y.
    scroll->setHorizontal(false);
    GameObject* content = uikit::box(view, "Content", {400, 400}, {800, 2000});
    scroll->setContent(content->rectTransform());
    Button* item = button(content, "Item", {400, 1000}, {600, 150});
    item->gameObject()->addComponent<ClickRecorder>(&log);
    step();

    Vector2 at = RectTransformUtility::screenCenterOf(item->gameObject());
    press(at);
    moveTo(at + Vector2{0, 6});  // under the 10 px threshold: still a press
    EXPECT_EQ(log, (Log{"Item:down"}));
    EXPECT_FALSE(scroll->isDragging());
    // Past the threshold the scroll view above takes the pointer over: the item gets its up event
    // at once, long before the finger lifts.
    moveTo(at + Vector2{0, 40});
    EXPECT_TRUE(scroll->isDragging());
    EXPECT_EQ(log, (Log{"Item:down", "Item:up"}));  // the press was taken away
    release(at + Vector2{0, 40});
    // The item got its up event when the drag began, so the release adds neither a second one nor
    // a click.
    EXPECT_EQ(log, (Log{"Item:down", "Item:up"}));
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(scroll->isDragging());

    // A small wobble stays a tap.
    log.clear();
    // Measured again, because the drag has scrolled the item away from its first position.
    Vector2 again = RectTransformUtility::screenCenterOf(item->gameObject());
    press(again);
    // sqrt(4 x 4 + 5 x 5) is about 6.4 pixels, under the threshold of 10, so the click survives.
    moveTo(again + Vector2{4, 5});
    release(again + Vector2{4, 5});
    EXPECT_EQ(log, (Log{"Item:down", "Item:up", "Item:click"}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Item"}));
}

TEST_F(EventRouting, DragEventsCarryThePointersFrameDelta) {
    Log log;
    uikit::image(root, "Pad", {540, 960}, {400, 400})->gameObject()->addComponent<Recorder>(&log);
    ASSERT_TRUE(drag("Pad", {36, -12}, 3));
    // (36, -12) over 3 frames is (12, -4) a frame. The first step is already about 12.6 pixels
    // long and passes the threshold, so begin and the first drag come in the same frame with the
    // same delta.
    EXPECT_EQ(log, (Log{"Pad:down", "Pad:begin 12,-4", "Pad:drag 12,-4", "Pad:drag 12,-4", "Pad:drag 12,-4",
                        "Pad:up", "Pad:end"}));

    // Several moves within one frame are one drag step; the release's own movement is dragged too.
    log.clear();
    press({540, 960});
    // The two moves add up to 580 - 540 = 40, reported as one begin and one drag.
    Input::pointerMove({560, 960});
    Input::pointerMove({580, 960});
    step();
    // Ends 20 right and 10 up from the last move. That rest is dragged before the up event, so a
    // dragged object finishes exactly under the pointer.
    release({600, 970});
    EXPECT_EQ(log, (Log{"Pad:down", "Pad:begin 40,0", "Pad:drag 40,0", "Pad:drag 20,10", "Pad:up", "Pad:end"}));
}

TEST_F(EventRouting, WorldObjectsTakePressesTheUiRefuses) {
    GameObject* camGo = GameObject::create("Main Camera");
    camGo->setTag("MainCamera");
    camGo->addComponent<Camera>()->setOrthographicSize(9.6f);  // 100 pixels a world unit on 1080 x 1920
    camGo->transform()->setPosition({0, 0, -10});
    Log log;
    GameObject* tile = GameObject::create("Tile");
    tile->transform()->setPosition({2, 3, 0});
    tile->addComponent<BoxHitArea>(Vector2{0.5f, 0.5f});
    tile->addComponent<ClickRecorder>(&log);
    auto* es = EventSystem::current();

    // No UI lies over the tile yet, so the press reaches the hit area, whose object carries the
    // recorder.
    ASSERT_TRUE(tap("Tile"));
    EXPECT_EQ(log, (Log{"Tile:down", "Tile:up", "Tile:click"}));

    // A UI image over the same point takes the press instead.
    Vector2 at = RectTransformUtility::screenCenterOf(tile);
    // The tile is 2 units right of and 3 above the camera, at 100 pixels a unit from the screen's
    // centre: 540 + 200 and 960 + 300.
    EXPECT_NEAR(at.x, 740, 1e-3f);
    EXPECT_NEAR(at.y, 1260, 1e-3f);
    uikit::image(root, "Hud", at, {100, 100});
    log.clear();
    press(at);
    EXPECT_TRUE(es->isPointerOverGameObject());
    release(at);
    EXPECT_TRUE(log.empty());
    // Needs one more frame after the release before the pointer stops counting as over the UI.
    step();
    EXPECT_FALSE(es->isPointerOverGameObject());
}

TEST_F(EventRouting, OnlyTheFirstFingerCountsWhileMultiTouchIsOff) {
    button(root, "Key", {540, 960});
    Vector2 at{540, 960};
    // The second argument is the finger. Finger 1 is ignored even though no other finger is down,
    // while the tap below gets through.
    Input::pointerDown(at, 1);
    step();
    Input::pointerUp(at, 1);
    step();
    EXPECT_TRUE(clicks.empty());
    tap("Key");
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(EventRouting, ButtonStatesTintTheTargetGraphic) {
    Button* b = button(root, "Tinted", {540, 960});
    ColorBlock block;
    block.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    block.selectedColor = {0.8f, 0.8f, 0.8f, 1};
    block.disabledColor = {0.2f, 0.2f, 0.2f, 0.5f};
    block.colorMultiplier = 1.5f;
    block.fadeDuration = 0.1f;
    b->setColors(block);
    auto* g = b->targetGraphic();
    ASSERT_NE(g, nullptr);
    // No state change has happened yet, so the multiplier of 1.5 is not in the tint.
    EXPECT_EQ(g->tintColor(), Color::white());

    press({540, 960});
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_TRUE(g->isFading());
    // Longer than the 0.1 s fade, so the tint has arrived. The state itself changes in the frame
    // of the press.
    stepSeconds(0.15);
    EXPECT_NEAR(g->tintColor().r, 0.75f, 1e-4f);  // pressed x multiplier
    release({540, 960});
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Selected);
    stepSeconds(0.15);
    // 0.8 x 1.5 = 1.2: the product is not cut off at 1.
    EXPECT_NEAR(g->tintColor().r, 1.2f, 1e-4f);

    // A group above that stops interaction shows the disabled colour without any event.
    b->gameObject()->addComponent<CanvasGroup>()->setInteractable(false);
    stepSeconds(0.15);
    EXPECT_EQ(b->shownState(), Selectable::SelectionState::Disabled);
    // The multiplier also applies to alpha: 0.5 x 1.5 = 0.75.
    EXPECT_NEAR(g->tintColor().a, 0.75f, 1e-4f);

    b->gameObject()->getComponent<CanvasGroup>()->setInteractable(true);
    b->setEnabled(false);  // clears its state at once
    // Checked without a step in between, so the tint has to be reset by the call itself and not by
    // a fade.
    EXPECT_EQ(g->tintColor(), Color::white());
}

// The handlers of one object follow the listener-list rule while an event reaches them: one switched off or
// destroyed by an earlier one is not called, one added is first called by the next event.
TEST_F(EventRouting, HandlersChangedByAnEarlierHandlerFollowTheListRule) {
    // What the first handler does during a press, and which labels are logged then and at the
    // press after it. The second press tells a lasting change from one that just affected the
    // running event.
    struct Case {
        const char* what;
        std::function<void(PressProbe& first, PressProbe* second, Log& log)> act;  // second: null once gone
        Log firstPress, secondPress;
    };
    const Case cases[] = {
        {"switched off", [](PressProbe&, PressProbe* second, Log&) { second->setEnabled(false); }, {"A"}, {"A"}},
        {"destroyed", [](PressProbe&, PressProbe* second, Log&) { Object::destroy(second); }, {"A"}, {"A"}},
        {"added",
         [](PressProbe& first, PressProbe*, Log& log) {
             GameObject* go = first.gameObject();
             // Runs at both presses, so the count keeps a fourth probe from being added at the
             // second. C is missing from the first log because it joined during that event, and it
             // shows up in the next.
             if (go->getComponents<PressProbe>().size() < 3) go->addComponent<PressProbe>(&log)->label = "C";
         },
         {"A", "B"}, {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        Log log;
        Image* target = uikit::image(root, "Target", {540, 960}, {300, 300});
        // Declared ahead of the first probe so that its action can refer to it, and filled once
        // the second exists. The order of adding decides that A is called before B.
        Ref<PressProbe> second;
        auto* first =
            target->gameObject()->addComponent<PressProbe>(&log, [&](PressProbe& self) { c.act(self, second.get(), log); });
        first->label = "A";
        second = target->gameObject()->addComponent<PressProbe>(&log);
        second->label = "B";
        ASSERT_TRUE(tap("Target")) << c.what;
        EXPECT_EQ(log, c.firstPress) << c.what;
        // The same target is tapped again without being set up anew, so the second log shows the
        // state the first press left.
        log.clear();
        ASSERT_TRUE(tap("Target")) << c.what;
        EXPECT_EQ(log, c.secondPress) << c.what;
        // Clears the spot for the next row, which puts another object of the same name in the same
        // place.
        Object::destroy(target->gameObject());
        step();
    }
}

TEST_F(EventRouting, ClickHandlersThatDestroyThingsLeaveTheFrameIntact) {
    Button* b = button(root, "Self", {540, 960});
    // Runs after the fixture's own listener. Two faults follow in one click: the button destroys
    // itself, then the next listener throws.
    b->onClick.addListener([b] { Object::destroy(b->gameObject()); });
    b->onClick.addListener([] { throw std::runtime_error("listener fault"); });
    int logged = 0;
    // Counts exceptions and ignores other messages. The sink still receives them while normal
    // logging is off.
    Debug::setSink([&](LogType t, std::string_view) { logged += t == LogType::Exception; });
    Debug::setEnabled(false);
    tap("Self");
    Debug::setEnabled(true);
    // The sink refers to a local variable, and Debug is static, so it has to be taken out before
    // this test ends.
    Debug::setSink(nullptr);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Self"}));
    // One exception means the throwing listener was still called after the destroy, and that the
    // throw was caught and logged instead of ending the frame.
    EXPECT_EQ(logged, 1);
    EXPECT_EQ(find("Self"), nullptr);
    step();
}

}  // namespace
