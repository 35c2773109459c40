#include "engine/input/Input.h"

#include <algorithm>
#include <set>

namespace engine {
namespace {

struct State {
    std::vector<Touch> touches;
    std::vector<PointerEvent> events;
    std::set<KeyCode> held, down, up;
    bool mouseDown = false, mouseUp = false;
    Vector2 mouse;
    std::string typed;
    bool textInput = false;
    bool multiTouch = false;
};
State& s() {
    static State state;
    return state;
}

Touch* touchFor(int fingerId) {
    for (auto& t : s().touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

}  // namespace

int Input::touchCount() { return static_cast<int>(s().touches.size()); }
Touch Input::getTouch(int index) {
    auto& list = s().touches;
    if (index < 0 || index >= static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(index)];
}
const std::vector<Touch>& Input::touches() { return s().touches; }
const std::vector<PointerEvent>& Input::pointerEvents() { return s().events; }

bool Input::getMouseButton(int button) { return button == 0 && touchFor(0) && touchFor(0)->phase != TouchPhase::Ended; }
bool Input::getMouseButtonDown(int button) { return button == 0 && s().mouseDown; }
bool Input::getMouseButtonUp(int button) { return button == 0 && s().mouseUp; }
Vector2 Input::mousePosition() { return s().mouse; }

bool Input::getKey(KeyCode key) { return s().held.count(key) != 0; }
bool Input::getKeyDown(KeyCode key) { return s().down.count(key) != 0; }
bool Input::getKeyUp(KeyCode key) { return s().up.count(key) != 0; }

bool Input::consumeKeyDown(KeyCode key) { return s().down.erase(key) != 0; }

const std::string& Input::inputString() { return s().typed; }
bool Input::textInputActive() { return s().textInput; }
void Input::setTextInputActive(bool active) { s().textInput = active; }

bool Input::multiTouchEnabled() { return s().multiTouch; }
void Input::setMultiTouchEnabled(bool enabled) { s().multiTouch = enabled; }

void Input::beginFrame() {
    auto& st = s();
    std::erase_if(st.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : st.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    st.events.clear();
    st.typed.clear();
    st.down.clear();
    st.up.clear();
    st.mouseDown = st.mouseUp = false;
}

void Input::pointerDown(Vector2 p, int fingerId) {
    auto& st = s();
    if (fingerId != 0 && !st.multiTouch) return;
    st.touches.push_back({fingerId, p, {}, TouchPhase::Began});
    st.events.push_back({PointerEvent::Type::Down, p, fingerId});
    if (fingerId == 0) {
        st.mouseDown = true;
        st.mouse = p;
    }
}

void Input::pointerMove(Vector2 p, int fingerId) {
    auto& st = s();
    if (fingerId == 0) st.mouse = p;
    if (Touch* t = touchFor(fingerId)) {
        t->deltaPosition += p - t->position;
        t->position = p;
        if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
        st.events.push_back({PointerEvent::Type::Move, p, fingerId});
    }
}

void Input::pointerUp(Vector2 p, int fingerId) {
    auto& st = s();
    if (Touch* t = touchFor(fingerId)) {
        t->deltaPosition += p - t->position;
        t->position = p;
        t->phase = TouchPhase::Ended;
        st.events.push_back({PointerEvent::Type::Up, p, fingerId});
        if (fingerId == 0) {
            st.mouseUp = true;
            st.mouse = p;
        }
    }
}

void Input::keyDown(KeyCode key, bool repeat) {
    auto& st = s();
    if (key == KeyCode::Backspace) st.typed += '\b';
    if (repeat || !st.held.insert(key).second) return;
    st.down.insert(key);
    if (key == KeyCode::Return) st.typed += '\n';
}

void Input::textTyped(std::string_view utf8) { s().typed += utf8; }

void Input::keyUp(KeyCode key) {
    if (s().held.erase(key)) s().up.insert(key);
}

void Input::reset() {
    bool multi = s().multiTouch;
    s() = State{};
    s().multiTouch = multi;
}

}  // namespace engine
