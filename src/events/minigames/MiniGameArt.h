#pragma once
// Pictures the mini-games put up at run time: a hero's figure, a sprite by path, a button's caption.
#include <string>
#include <string_view>

namespace engine {
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace game {

class MiniGameArt {
public:
    MiniGameArt() = delete;

    static constexpr float kFigureSize = 200.0f;

    static constexpr std::string_view kNoFigure = "board/token";

    // A figure of the hero (its default look) under parent, filling a square of size; the fallback picture
    // for a hero the art does not know.
    static engine::GameObject* heroFigure(engine::Transform* parent, int heroId, float size = kFigureSize,
                                          std::string_view fallback = kNoFigure);
    static void setPicture(engine::Image* image, std::string_view path);
    // The text of the button's caption.
    static void setCaption(engine::Button* button, std::string text);
};

}  // namespace game
