#pragma once
// The plain widgets the simulated native side draws its own windows with (consent form, ad and payment
// sheets): they stand apart from the game's templates, as the platform's own windows would.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::native::widgets {

inline constexpr Color kInk{0.1f, 0.1f, 0.12f, 1};

Image* flat(GameObject* go, Color color);
GameObject* box(const char* name, Transform* parent, Vector2 position, Vector2 size);
Text* caption(GameObject* go, const std::string& text, int fontSize, Color color = kInk);
Button* button(const char* name, Transform* parent, const std::string& text, Vector2 position, Vector2 size, Color color);
// A full-screen sheet over the game, whose shade takes every touch meant for the game below.
GameObject* sheet(const char* name, int sortingOrder, Color shade);

}  // namespace engine::native::widgets
