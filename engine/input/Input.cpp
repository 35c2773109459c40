/*
 * Turns the backend's pointer and key calls into state that game code polls during a frame. The
 * feeding calls record lasting state (touches, held keys, pointer position) along with edges and
 * events, and beginFrame wipes the latter, so what is fed after one beginFrame stays readable
 * until the next. Both sides reach the state through world() and handle its null result, so no
 * call here needs a running engine.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {
namespace {

bool gMultiTouch = false;

const std::vector<Touch> kNoTouches;
const std::vector<PointerEvent> kNoEvents;
const std::string kNoText;

}  // namespace

Input* Input::world() { return Engine::exists() ? &Engine::current().system<Input>() : nullptr; }

Touch* Input::touchFor(int fingerId) {
    for (auto& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

int Input::touchCount() {
    Input* in = world();
    return in ? static_cast<int>(in->touches_.size()) : 0;
}
// An index out of range gives a default Touch, which reads as finger 0 in phase Began, so check
// touchCount first.
Touch Input::getTouch(int index) {
    const auto& list = touches();
    if (index < 0 || index >= static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(index)];
}
const std::vector<Touch>& Input::touches() {
    Input* in = world();
    return in ? in->touches_ : kNoTouches;
}
const std::vector<PointerEvent>& Input::pointerEvents() {
    Input* in = world();
    return in ? in->events_ : kNoEvents;
}

bool Input::getMouseButton(int button) {
    Input* in = world();
    if (!in || button != 0) return false;
    Touch* t = in->touchFor(0);
    // A lifted touch stays listed until beginFrame, hence the phase test: after a press and
    // release within one frame this is false while the down and up edges are both true.
    return t && t->phase != TouchPhase::Ended;
}
bool Input::getMouseButtonDown(int button) {
    Input* in = world();
    return in && button == 0 && in->mouseDown_;
}
bool Input::getMouseButtonUp(int button) {
    Input* in = world();
    return in && button == 0 && in->mouseUp_;
}
Vector2 Input::mousePosition() {
    Input* in = world();
    return in ? in->mouse_ : Vector2{};
}

bool Input::getKey(KeyCode key) {
    Input* in = world();
    return in && in->held_.count(key) != 0;
}
bool Input::getKeyDown(KeyCode key) {
    Input* in = world();
    return in && in->down_.count(key) != 0;
}
bool Input::getKeyUp(KeyCode key) {
    Input* in = world();
    return in && in->up_.count(key) != 0;
}

bool Input::consumeKeyDown(KeyCode key) {
    Input* in = world();
    // Only the edge goes; the key stays in held_, so getKey still reads true and a repeat cannot
    // bring the press back.
    return in && in->down_.erase(key) != 0;
}

const std::string& Input::inputString() {
    Input* in = world();
    return in ? in->typed_ : kNoText;
}
bool Input::textInputActive() {
    Input* in = world();
    return in && in->textInput_;
}
void Input::setTextInputActive(bool active) {
    if (Input* in = world()) in->textInput_ = active;
}

bool Input::multiTouchEnabled() { return gMultiTouch; }
void Input::setMultiTouchEnabled(bool enabled) { gMultiTouch = enabled; }

void Input::beginFrame() {
    Input* in = world();
    if (!in) return;
    // Lifted touches are dropped here and not in pointerUp, so that readers get to see the Ended
    // phase.
    std::erase_if(in->touches_,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : in->touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    in->events_.clear();
    in->typed_.clear();
    in->down_.clear();
    in->up_.clear();
    in->mouseDown_ = in->mouseUp_ = false;
}

void Input::pointerDown(Vector2 p, int fingerId) {
    Input* in = world();
    // With multi-touch off another finger gets no touch, so its later moves and release find none
    // and are dropped too.
    if (!in || (fingerId != 0 && !gMultiTouch)) return;
    in->touches_.push_back({fingerId, p, {}, TouchPhase::Began});
    in->events_.push_back({PointerEvent::Type::Down, p, fingerId});
    if (fingerId == 0) {
        in->mouseDown_ = true;
        in->mouse_ = p;
    }
}

void Input::pointerMove(Vector2 p, int fingerId) {
    Input* in = world();
    if (!in) return;
    if (fingerId == 0) in->mouse_ = p;
    if (Touch* t = in->touchFor(fingerId)) {
        // Adds up over the frame: moves from x 10 to 14 and then to 20 leave a delta of 4 + 6 =
        // 10.
        t->deltaPosition += p - t->position;
        t->position = p;
        // A touch that began this frame keeps Began even when it moves, so the phase still shows
        // the press.
        if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
        in->events_.push_back({PointerEvent::Type::Move, p, fingerId});
    }
}

void Input::pointerUp(Vector2 p, int fingerId) {
    Input* in = world();
    if (!in) return;
    if (Touch* t = in->touchFor(fingerId)) {
        t->deltaPosition += p - t->position;
        t->position = p;
        t->phase = TouchPhase::Ended;
        in->events_.push_back({PointerEvent::Type::Up, p, fingerId});
        if (fingerId == 0) {
            in->mouseUp_ = true;
            in->mouse_ = p;
        }
    }
}

void Input::keyDown(KeyCode key, bool repeat) {
    Input* in = world();
    if (!in) return;
    // Stands before the repeat test so that a held Backspace keeps adding; Return comes after it,
    // so holding Return gives a single '\n'.
    if (key == KeyCode::Backspace) in->typed_ += '\b';
    if (repeat || !in->held_.insert(key).second) return;
    in->down_.insert(key);
    if (key == KeyCode::Return) in->typed_ += '\n';
}

void Input::textTyped(std::string_view utf8) {
    if (Input* in = world()) in->typed_ += utf8;
}

void Input::keyUp(KeyCode key) {
    Input* in = world();
    if (in && in->held_.erase(key)) in->up_.insert(key);
}

}  // namespace engine
