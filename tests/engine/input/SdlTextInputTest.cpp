/*
 * Pushes made-up SDL events through the real queue and checks what the backend turns them into.
 * Text input is switched on and off through Input, with a poll before each look at SDL's own
 * state.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/backend/sdl/SdlBackend.h"
#include "tests/engine/render/SdlWindowFixture.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

class SdlTextInput : public testing::SdlWindowFixture {
protected:
    void poll() {
        // Starting a new input frame drops the text of the last one, so each poll stands for one
        // frame.
        Input::beginFrame();
        backend->pollEvents(*engine);
    }
};

void pushText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event is zeroed and the copy stops one byte short, so the text stays terminated; longer
    // text is cut.
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    SDL_PushEvent(&e);
}

void pushKey(SDL_Keycode key, bool repeat) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&e);
}

TEST_F(SdlTextInput, TypedTextAndEditingKeysArriveOnlyWhileAFieldTakesThem) {
    poll();
    EXPECT_FALSE(SDL_IsTextInputActive()) << "off until a field asks";

    Input::setTextInputActive(true);
    poll();
    EXPECT_TRUE(SDL_IsTextInputActive());
    pushText("h\xC3\xA9");
    pushKey(SDLK_BACKSPACE, false);
    pushKey(SDLK_BACKSPACE, true);  // held: each repeat deletes again
    pushKey(SDLK_RETURN, false);
    poll();
    // Text and editing keys share one string in order of arrival: each backspace adds \b, repeats
    // included, and Return adds \n while still counting as a key press.
    EXPECT_EQ(Input::inputString(), "h\xC3\xA9\b\b\n");
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Return));

    Input::setTextInputActive(false);
    poll();
    EXPECT_FALSE(SDL_IsTextInputActive());
    pushText("x");
    poll();
    EXPECT_EQ(Input::inputString(), "");
}

}  // namespace
}  // namespace engine
