#pragma once
// One floating number over a unit: a number between a left and a right text. It rises and fades on the
// run clock, following a transform when given one, and goes inactive at its end so its pool can hand it out
// again. Each spawn starts from the look its template gave it, so a reused view carries nothing over.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"

namespace engine {
class TextMesh;
}

namespace game {

class DamageNumber : public engine::Behaviour {
public:
    static constexpr float kLifetime = 0.8f;
    static constexpr float kRise = 0.9f;
    static constexpr float kPopSeconds = 0.12f;
    static constexpr float kPopScale = 1.4f;
    // The share of the lifetime, at the end, over which it fades out.
    static constexpr float kFadeShare = 0.35f;

    // Set by the template.
    engine::TextMesh* textNumber = nullptr;
    engine::TextMesh* textLeft = nullptr;
    engine::TextMesh* textRight = nullptr;
    // A dark copy of the number drawn just behind it, so that it reads on a light backdrop; may be null.
    engine::TextMesh* textShadow = nullptr;

    void awake() override;

    // Resets the look to the template's and starts the rise at position, riding along with follow (may be null).
    void spawn(engine::Vector3 position, engine::Transform* follow);
    void setNumber(std::int64_t number);
    void setNumber(float number);
    void hideNumber();
    void setColor(engine::Color color);
    void setLeftText(bool enabled, const std::string& text = {});
    void setLeftTextColor(engine::Color color);
    void setRightText(bool enabled, const std::string& text = {});

    // Starts it dy higher over its unit; right after spawn.
    void raise(float dy);
    // Advances by dt of run clock; false once it has ended and gone inactive.
    bool advance(float dt);
    // Ends it now, as its lifetime's end would.
    void end();
    float age() const { return age_; }
    // The height of its tallest shown line at rest, without the pop.
    float height() const;

private:
    struct Look {
        std::string left, right;
        bool leftShown = false, rightShown = false, numberShown = true;
        engine::Color number, leftColor, rightColor, shadow;
    };
    void applyAlpha(float alpha);
    void layoutTexts();
    engine::Vector3 anchor();

    Look template_;
    engine::Color numberColor_;
    engine::Color leftColor_;
    engine::Color rightColor_;
    engine::Color shadowColor_;
    engine::Ref<engine::Transform> follow_;
    engine::Vector3 offset_;
    engine::Vector3 base_;
    float age_ = 0;
};

}  // namespace game
