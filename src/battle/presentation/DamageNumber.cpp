/*
 * Saves the template's look once in awake, restores it in spawn, and from then on places, scales
 * and fades the view from its age in advance. The base colours are kept apart from the meshes, so
 * that fading starts from the full colour on each step instead of dimming an already dimmed one.
 * Setters that change a text or its visibility lay the side texts out again around the number.
 */
#include "src/battle/presentation/DamageNumber.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"

namespace game {

void DamageNumber::awake() {
    if (textNumber) {
        template_.number = textNumber->color();
        template_.numberShown = textNumber->enabled();
    }
    if (textLeft) {
        template_.left = textLeft->text();
        template_.leftShown = textLeft->enabled();
        template_.leftColor = textLeft->color();
    }
    if (textShadow) template_.shadow = textShadow->color();
    if (textRight) {
        template_.right = textRight->text();
        template_.rightShown = textRight->enabled();
        template_.rightColor = textRight->color();
    }
}

void DamageNumber::spawn(engine::Vector3 position, engine::Transform* follow) {
    // Comes before the side texts are restored, since their layout depends on whether the number
    // is shown.
    if (textNumber) textNumber->setEnabled(template_.numberShown);
    if (textShadow) textShadow->setEnabled(template_.numberShown);
    shadowColor_ = template_.shadow;
    numberColor_ = template_.number;
    setLeftText(template_.leftShown, template_.left);
    leftColor_ = template_.leftColor;
    setRightText(template_.rightShown, template_.right);
    rightColor_ = template_.rightColor;
    follow_ = follow;
    // Keeps the distance to the followed transform: one at height 2 and a start at height 3 give
    // an offset of 1, which holds wherever the unit goes.
    offset_ = follow ? position - follow->position() : engine::Vector3{};
    base_ = position;
    age_ = 0;
    transform()->setPosition(position);
    transform()->setLocalScale({1, 1, 1});
    // The colours above were only stored; this writes them to the meshes and clears the fade left
    // by the last use.
    applyAlpha(1);
    gameObject()->setActive(true);
    transform()->setAsLastSibling();
}

// Moves the offset and the base as well as the transform, because advance works out the position
// from those and would undo a move of the transform alone.
void DamageNumber::raise(float dy) {
    const engine::Vector3 up{0, dy, 0};
    offset_ = offset_ + up;
    base_ = base_ + up;
    transform()->setPosition(transform()->position() + up);
}

void DamageNumber::setNumber(std::int64_t number) {
    if (!textNumber) return;
    textNumber->setEnabled(true);
    textNumber->setText(std::to_string(number));
    if (textShadow) {
        textShadow->setEnabled(true);
        textShadow->setText(textNumber->text());
    }
    // The new digits may be wider or narrower, so the side texts move to the new edges.
    layoutTexts();
}

// Rounds to the nearest whole number, halves away from zero: 2.5 shows 3 and -2.5 shows -3.
void DamageNumber::setNumber(float number) { setNumber(static_cast<std::int64_t>(std::lround(number))); }

void DamageNumber::hideNumber() {
    if (textNumber) textNumber->setEnabled(false);
    if (textShadow) textShadow->setEnabled(false);
    layoutTexts();
}

void DamageNumber::setColor(engine::Color color) {
    // Stored as well as shown, since the next advance writes the mesh colour again from this
    // value.
    numberColor_ = color;
    if (textNumber) textNumber->setColor(color);
}

void DamageNumber::setLeftText(bool enabled, const std::string& text) {
    if (!textLeft) return;
    textLeft->setEnabled(enabled);
    if (enabled) textLeft->setText(text);
    layoutTexts();
}

void DamageNumber::setLeftTextColor(engine::Color color) {
    leftColor_ = color;
    if (textLeft) textLeft->setColor(color);
}

void DamageNumber::setRightText(bool enabled, const std::string& text) {
    if (!textRight) return;
    textRight->setEnabled(enabled);
    if (enabled) textRight->setText(text);
    layoutTexts();
}

bool DamageNumber::advance(float dt) {
    age_ += dt;
    if (age_ >= kLifetime) {
        end();
        return false;
    }
    // Runs from 0 to 1 over the lifetime: at 0.4 s it is 0.5, and the number stands 0.45 above its
    // anchor.
    const float t = age_ / kLifetime;
    transform()->setPosition(anchor() + engine::Vector3{0, kRise * t, 0});
    // A quick swell, then back to its size while it rises.
    const float pop = age_ < kPopSeconds ? 1 + (kPopScale - 1) * (age_ / kPopSeconds)
                                         : kPopScale - (kPopScale - 1) * std::min(1.0f, (age_ - kPopSeconds) / kPopSeconds);
    // The scale is 1.2 at 0.06 s, peaks at 1.4 at 0.12 s and is back to 1 from 0.24 s on.
    transform()->setLocalScale({pop, pop, 1});
    const float fadeFrom = 1 - kFadeShare;
    // Full alpha until 0.65 of the lifetime, which is 0.52 s; at 0.825 of it, half the alpha is
    // left.
    applyAlpha(t <= fadeFrom ? 1 : 1 - (t - fadeFrom) / kFadeShare);
    return true;
}

void DamageNumber::end() {
    follow_ = {};
    gameObject()->setActive(false);
}

// Dividing by the current scale takes the swell out, so a number measured in mid-pop counts the
// same as a resting one. A scale of zero skips the division, and with no text shown the height is
// 0.
float DamageNumber::height() const {
    float tallest = 0;
    for (const engine::TextMesh* text : {textNumber, textLeft, textRight}) {
        if (text && text->enabled()) tallest = std::max(tallest, text->lineHeight());
    }
    const float scale = std::abs(transform()->localScale().y);
    return scale > 0 ? tallest / scale : tallest;
}

engine::Vector3 DamageNumber::anchor() {
    // A unit that goes away leaves its number rising where it last stood.
    if (engine::Transform* f = follow_.get()) base_ = f->position() + offset_;
    return base_;
}

void DamageNumber::applyAlpha(float alpha) {
    // Multiplies the colour's own alpha, so a colour of alpha 0.8 at half fade shows 0.4.
    if (textNumber) textNumber->setColor(numberColor_.withAlpha(numberColor_.a * alpha));
    if (textLeft) textLeft->setColor(leftColor_.withAlpha(leftColor_.a * alpha));
    if (textRight) textRight->setColor(rightColor_.withAlpha(rightColor_.a * alpha));
    if (textShadow) textShadow->setColor(shadowColor_.withAlpha(shadowColor_.a * alpha));
}

void DamageNumber::layoutTexts() {
    // The side texts hug the number, or each other when the number is hidden.
    const float half = textNumber && textNumber->enabled() ? textNumber->bounds().extents.x : 0.0f;
    if (textLeft) textLeft->transform()->setLocalPosition({-half, 0, 0});
    if (textRight) textRight->transform()->setLocalPosition({half, 0, 0});
}

}  // namespace game
