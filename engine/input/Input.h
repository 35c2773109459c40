#pragma once
// The pointer and key state of the current frame, filled by the backend between frames.
// The mouse stands in for one touch; with multi-touch off only the first touch counts.
// The state belongs to the running engine (a system that only holds state); the static calls read and
// feed the current engine's. While no engine runs, what is fed is dropped and every read is empty.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/MathTypes.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin bottom left
    Vector2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// What happened to pointers since the last frame, in order; a press and release within one frame both show.
struct PointerEvent {
    enum class Type { Down, Move, Up } type;
    Vector2 position;
    int fingerId = 0;
};

enum class KeyCode { None, Escape, Space, Return, Backspace, Left, Right, Up, Down };

class Input : public EngineSystem {
public:
    static int touchCount();
    static Touch getTouch(int index);
    static const std::vector<Touch>& touches();

    // Mouse-style view of the first pointer.
    static bool getMouseButton(int button = 0);
    static bool getMouseButtonDown(int button = 0);
    static bool getMouseButtonUp(int button = 0);
    static Vector2 mousePosition();

    static const std::vector<PointerEvent>& pointerEvents();

    static bool getKey(KeyCode key);
    static bool getKeyDown(KeyCode key);
    static bool getKeyUp(KeyCode key);
    // The back key (Escape on the desktop) went down this frame.
    static bool backKeyDown() { return getKeyDown(KeyCode::Escape); }
    // Takes a key's press of this frame for the caller: getKeyDown reads false for the rest of the frame.
    // True when the key had gone down.
    static bool consumeKeyDown(KeyCode key);

    // This frame's typed text in the order typed: UTF-8, with '\b' for each Backspace press (repeats
    // included) and '\n' for each Return press.
    static const std::string& inputString();
    // Whether a text field is taking typed text; the window backend opens and closes the platform's text
    // input (and its on-screen keyboard) to match.
    static bool textInputActive();
    static void setTextInputActive(bool active);

    // A setting of the application, like its frame rate, so it is kept across engines.
    static bool multiTouchEnabled();
    static void setMultiTouchEnabled(bool enabled);

    // --- fed by backends and tests ---
    static void beginFrame();  // ends last frame's edges and events; the engine calls it after each frame
    static void pointerDown(Vector2 screenPosition, int fingerId = 0);
    static void pointerMove(Vector2 screenPosition, int fingerId = 0);
    static void pointerUp(Vector2 screenPosition, int fingerId = 0);
    // A repeat (key held) adds its '\b' to the typed text but is no new press.
    static void keyDown(KeyCode key, bool repeat = false);
    static void keyUp(KeyCode key);
    static void textTyped(std::string_view utf8);

private:
    // The current engine's input, made on first use; nullptr while no engine runs.
    static Input* world();
    Touch* touchFor(int fingerId);

    std::vector<Touch> touches_;
    std::vector<PointerEvent> events_;
    std::set<KeyCode> held_, down_, up_;
    bool mouseDown_ = false, mouseUp_ = false;
    Vector2 mouse_;
    std::string typed_;
    bool textInput_ = false;
};

}  // namespace engine
