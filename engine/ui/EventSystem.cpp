/*
 * Turns the frame's pointer events into handler calls on game objects and keeps track of the
 * selected object. tick passes each event to press, move or release, which raycast the position,
 * trying the UI before the world, and update the PointerEventData kept for that finger. What press
 * records decides later whether a drag begins and whether the release is a click. Handlers can
 * destroy objects or change the selection, so targets are held as Refs and looked up again between
 * calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/PointerHitArea.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

bool insideClip(const UiMatrix& world, const Rect& rect, Vector2 worldPoint) {
    // A matrix that yields no inverse counts as outside.
    auto local = world.inverseXY(worldPoint);
    return local && rect.contains(*local);
}

// Keeps the last raycast target met in draw order, over canvases compared by (sorting order, index).
class UiRaycaster : public CanvasVisitor {
public:
    explicit UiRaycaster(Vector2 screen) : screen_(screen) {}

    bool beginCanvas(const Canvas& canvas, int order, int index, const Camera*,
                     const std::vector<UiClip>& masksAbove) override {
        // Canvases set aside by the traversal come after the roots, whatever their order. After a
        // hit at order 5, index 0, a canvas of order 2 is skipped, while one of order 5 and index
        // 3 is searched and may replace the hit.
        if (found_ && (order < bestOrder_ || (order == bestOrder_ && index < bestIndex_))) return false;
        world_ = canvas.screenToWorldPoint(screen_);
        for (const UiClip& clip : masksAbove)
            if (!insideClip(clip.world, clip.rect, world_)) return false;
        canvas_ = &canvas;
        order_ = order;
        index_ = index;
        return true;
    }

    bool enter(const UiNode& n) override {
        // Outside a mask nothing below can be hit, so the whole subtree is dropped.
        if (n.mask && !insideClip(n.world, n.rect, world_)) return false;
        Graphic* g = n.graphic;
        if (g && g->raycastTarget() && n.groups.blocksRaycasts) {
            auto local = n.world.inverseXY(world_);
            if (local && n.rect.contains(*local) && g->raycastLocal(*local)) {
                // The search goes on after a hit: later nodes draw on top, so each new hit
                // replaces the one before.
                found_ = true;
                result_.gameObject = n.object;
                result_.graphic = g;
                result_.canvas = const_cast<Canvas*>(canvas_);
                result_.sortingOrder = order_;
                result_.worldPosition = {world_.x, world_.y, n.world.t.z};
                bestOrder_ = order_;
                bestIndex_ = index_;
            }
        }
        // A miss still descends, because children may reach outside their parent's rectangle.
        return true;
    }

    RaycastResult result() const {
        RaycastResult r = found_ ? result_ : RaycastResult{};
        r.isUi = found_;
        r.screenPosition = screen_;
        return r;
    }

private:
    Vector2 screen_;
    Vector3 world_;
    const Canvas* canvas_ = nullptr;
    int order_ = 0, index_ = 0;
    bool found_ = false;
    int bestOrder_ = 0, bestIndex_ = 0;
    RaycastResult result_;
};

// The object first, then its ancestors up to the root; empty for null.
std::vector<Ref<GameObject>> chainOf(GameObject* go) {
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) chain.emplace_back(t->gameObject());
    return chain;
}

bool contains(const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& go) {
    return std::find(list.begin(), list.end(), go) != list.end();
}

bool pastThreshold(Vector2 press, Vector2 now, int threshold, bool useThreshold) {
    if (!useThreshold) return true;
    auto t = static_cast<float>(threshold);
    // Compares squares, and reaching the threshold is enough: with a threshold of 10, a move of
    // (6, 8) gives 100 against 100 and passes.
    return (now - press).sqrMagnitude() >= t * t;
}

}  // namespace

EventSystem* EventSystem::current() { return Engine::exists() ? &Engine::current().system<EventSystem>() : nullptr; }

RaycastResult EventSystem::raycastUi(Vector2 screen) const {
    UiRaycaster caster(screen);
    CanvasTraversal::visit(caster);
    return caster.result();
}

RaycastResult EventSystem::raycastWorld(Vector2 screen) const {
    RaycastResult r;
    r.screenPosition = screen;
    Camera* cam = Camera::main();
    if (!cam) return r;
    Vector3 world = cam->screenToWorldPoint({screen.x, screen.y, 0});
    PointerHitArea* area = PointerHitAreas::hit(world);
    GameObject* go = area ? area->hitObject() : nullptr;
    if (!go || !go->activeInHierarchy()) return r;
    r.gameObject = go;
    r.worldPosition = world;
    return r;
}

RaycastResult EventSystem::raycast(Vector2 screen) const {
    RaycastResult ui = raycastUi(screen);
    return ui.isValid() ? ui : raycastWorld(screen);
}

bool EventSystem::isPointerOverGameObject(int pointerId) const {
    // A negative id asks about any pointer. A hit on a world object does not count, only one on
    // the UI.
    for (const auto& [id, p] : pointers_)
        if ((pointerId < 0 || id == pointerId) && p.data.pointerCurrentRaycast.isUi &&
            p.data.pointerCurrentRaycast.gameObject)
            return true;
    return false;
}

const PointerEventData* EventSystem::pointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

void EventSystem::setSelectedGameObject(GameObject* go) {
    if (selected_ == go) return;
    GameObject* old = selected_.get();
    // Stored before the handlers run, so they see the new selection. If onDeselect selects
    // something else, the check below fails and go is not told of a selection it no longer has.
    selected_ = go;
    if (old) ExecuteEvents::execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.onDeselect(); });
    if (go && selected_ == go) ExecuteEvents::execute<ISelectHandler>(go, [](ISelectHandler& h) { h.onSelect(); });
}

void EventSystem::tick() {
    // Hits are tested against canvas placement, so it must match the current screen first.
    Canvas::forceUpdateCanvases();
    // A lifted finger's entry is dropped only now, a tick later, so pointerData can still answer
    // for it in the frame of its release.
    std::erase_if(pointers_, [](const auto& entry) { return !entry.second.down; });
    if (!enabled_) return;
    const std::vector<PointerEvent> events = Input::pointerEvents();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const PointerEvent& e = events[i];
        // Only neighbouring moves of the same finger collapse into the last one. No distance is
        // lost, since move measures its delta from the last position it handled.
        bool nextIsMoveOfSame = i + 1 < events.size() && events[i + 1].type == PointerEvent::Type::Move &&
                                events[i + 1].fingerId == e.fingerId;
        if (e.type == PointerEvent::Type::Move && nextIsMoveOfSame) continue;  // one drag step per frame
        processPointerEvent(e);
    }
    // Read after the pointer events, so an object selected by this frame's press is already
    // served.
    if (GameObject* go = selected_.get())
        ExecuteEvents::execute<IUpdateSelectedHandler>(go, [](IUpdateSelectedHandler& h) { h.onUpdateSelected(); });
}

void EventSystem::processPointerEvent(const PointerEvent& e) {
    if (e.fingerId != 0 && !Input::multiTouchEnabled()) return;
    Pointer& p = pointers_[e.fingerId];
    p.data.pointerId = e.fingerId;
    switch (e.type) {
        case PointerEvent::Type::Down:
            if (p.down) release(p.data, p.data.position);  // a lost release: end the old press first
            p.down = true;
            press(p.data, e.position);
            break;
        case PointerEvent::Type::Move:
            if (p.down) move(p.data, e.position);
            break;
        case PointerEvent::Type::Up:
            if (!p.down) break;
            // A finger lifted away from its last known position first makes that final move, so a
            // drag gets its last step, and a jump past the threshold can still turn the click into
            // a drag.
            if (e.position != p.data.position) move(p.data, e.position);
            release(p.data, e.position);
            p.down = false;
            break;
    }
}

void EventSystem::press(PointerEventData& d, Vector2 position) {
    d.reset();
    d.position = position;
    d.delta = {};
    d.pressPosition = position;
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    d.pointerCurrentRaycast = raycast(position);
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    GameObject* over = d.pointerCurrentRaycast.gameObject.get();

    updateHover(d, over);
    // Comes before the pointer-down call, so a handler that selects its object there is not
    // undone.
    deselectIfSelectionChanged(over);

    GameObject* pressed = ExecuteEvents::executeHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.onPointerDown(d); });
    // An object that handles clicks but not presses still becomes the pressed one, otherwise
    // release would never click it.
    if (!pressed) pressed = ExecuteEvents::getEventHandler<IPointerClickHandler>(over);

    float now = Time::unscaledTime();
    if (pressed && d.lastPress == pressed && now - d.clickTime < 0.3f)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;

    d.pointerPress = pressed;
    d.rawPointerPress = over;
    // Looked up apart from the pressed object: with a button inside a scroll view, the button can
    // take the press and the scroll view the drag.
    d.pointerDrag = ExecuteEvents::getEventHandler<IDragHandler>(over);
    if (GameObject* drag = d.pointerDrag.get())
        ExecuteEvents::execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.onInitializePotentialDrag(d); });
}

void EventSystem::move(PointerEventData& d, Vector2 position) {
    d.delta = position - d.position;
    d.position = position;
    d.pointerCurrentRaycast = raycast(position);
    updateHover(d, d.pointerCurrentRaycast.gameObject.get());

    GameObject* drag = d.pointerDrag.get();
    if (!drag) return;
    if (!d.dragging && pastThreshold(d.pressPosition, position, dragThreshold_, d.useDragThreshold)) {
        ExecuteEvents::execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.onBeginDrag(d); });
        d.dragging = true;
        // A click is a press and release without a drag, whoever took the drag.
        d.eligibleForClick = false;
        // When another object takes the drag, the pressed one gets its pointer-up now and is
        // forgotten, so release does not send it a second. An object that takes both keeps its
        // press until release.
        if (d.pointerPress != drag) {
            if (GameObject* pressed = d.pointerPress.get())
                ExecuteEvents::execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.onPointerUp(d); });
            d.pointerPress = nullptr;
            d.rawPointerPress = nullptr;
        }
    }
    // The first drag step follows in the same move that began the drag. The target is fetched
    // again because the handlers above may have destroyed it.
    if (d.dragging)
        if (GameObject* target = d.pointerDrag.get())
            ExecuteEvents::execute<IDragHandler>(target, [&](IDragHandler& h) { h.onDrag(d); });
}

void EventSystem::release(PointerEventData& d, Vector2 position) {
    d.position = position;
    d.pointerCurrentRaycast = raycast(position);
    GameObject* over = d.pointerCurrentRaycast.gameObject.get();

    if (GameObject* pressed = d.pointerPress.get()) {
        ExecuteEvents::execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.onPointerUp(d); });
        GameObject* clickHandler = ExecuteEvents::getEventHandler<IPointerClickHandler>(over);
        // Release over a child of the pressed object still clicks, as both resolve to the same
        // handler. The null test matters when onPointerUp destroyed the pressed object: two nulls
        // would otherwise compare equal.
        if (d.eligibleForClick && d.pointerPress == clickHandler && clickHandler)
            ExecuteEvents::execute<IPointerClickHandler>(clickHandler,
                                                         [&](IPointerClickHandler& h) { h.onPointerClick(d); });
    }
    if (d.dragging)
        if (GameObject* drag = d.pointerDrag.get())
            ExecuteEvents::execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.onEndDrag(d); });

    d.lastPress = d.pointerPress.get() ? d.pointerPress : d.lastPress;
    // Press state is cleared only after the up, click and end-drag calls, whose handlers receive
    // this same data.
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
    // A finger that lifts leaves whatever it was over.
    updateHover(d, nullptr);
}

void EventSystem::updateHover(PointerEventData& d, GameObject* target) {
    // With no target, the early return also needs an empty hovered list; otherwise objects still
    // listed would miss their exit.
    if (d.pointerEnter == target && (target || d.hovered.empty())) return;
    std::vector<Ref<GameObject>> now = chainOf(target);
    std::vector<Ref<GameObject>> before = d.hovered;
    // The new state is stored before the calls, so handlers read the current hover.
    d.hovered = now;
    d.pointerEnter = target;
    // Exits go out before enters, and shared ancestors get neither. Going from label, button,
    // panel to icon, panel, the label and button exit, the icon enters and the panel hears
    // nothing.
    for (auto& ref : before)
        if (!contains(now, ref))
            if (GameObject* go = ref.get())
                ExecuteEvents::execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.onPointerExit(d); });
    for (auto& ref : now)
        if (!contains(before, ref))
            if (GameObject* go = ref.get())
                ExecuteEvents::execute<IPointerEnterHandler>(go,
                                                             [&](IPointerEnterHandler& h) { h.onPointerEnter(d); });
}

void EventSystem::deselectIfSelectionChanged(GameObject* currentOver) {
    // Pressing the selected object or a child of it keeps the selection, unless a nearer select
    // handler lies between. Pressing elsewhere, empty space included, clears it; selecting the new
    // object is left to handlers.
    GameObject* selectable = ExecuteEvents::getEventHandler<ISelectHandler>(currentOver);
    if (selected_ && selected_ != selectable) setSelectedGameObject(nullptr);
}

}  // namespace engine
