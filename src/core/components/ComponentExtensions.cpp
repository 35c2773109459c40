#include "src/core/components/ComponentExtensions.h"

#include <cstdint>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

engine::Routine delayedCall(double delay, std::function<void()> action) {
    co_await engine::seconds(delay);
    if (action) action();
}

// Upper case of one code point: Basic Latin, Latin-1, Latin Extended-A, Greek and Cyrillic, the scripts the
// game's texts are written in; anything else stays as it is.
char32_t toUpper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddPairs) return (c % 2 == 0) ? c - 1 : c;
        return (c % 2 == 1) ? c - 1 : c;
    }
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

// The first code point of UTF-8 text and its length in bytes; a broken sequence counts as one raw byte.
std::pair<char32_t, std::size_t> firstCodePoint(const std::string& s) {
    const auto b0 = static_cast<unsigned char>(s[0]);
    auto cont = [&](std::size_t i) {
        return i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80;
    };
    auto bits = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i]) & 0x3F); };
    if (b0 < 0x80) return {b0, 1};
    if ((b0 & 0xE0) == 0xC0 && cont(1)) return {(static_cast<char32_t>(b0 & 0x1F) << 6) | bits(1), 2};
    if ((b0 & 0xF0) == 0xE0 && cont(1) && cont(2))
        return {(static_cast<char32_t>(b0 & 0x0F) << 12) | (bits(1) << 6) | bits(2), 3};
    if ((b0 & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3))
        return {(static_cast<char32_t>(b0 & 0x07) << 18) | (bits(1) << 12) | (bits(2) << 6) | bits(3), 4};
    return {0xFFFFFFFF, 1};
}

std::string encode(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

template <class T>
T* firstInActiveDescendants(engine::GameObject* gObj) {
    for (engine::Transform* child : gObj->transform()->children())
        if (T* found = child->gameObject()->getComponentInChildren<T>()) return found;
    return nullptr;
}

}  // namespace

engine::RoutineHandle ComponentExtensions::invokeDelayed(engine::Behaviour* behaviour, float delay,
                                                         std::function<void()> action) {
    if (!behaviour) return {};
    return behaviour->startRoutine(delayedCall(delay, std::move(action)));
}

engine::RoutineHandle ComponentExtensions::invokeDelayedOneFrame(engine::Behaviour* behaviour,
                                                                 std::function<void()> action) {
    return invokeDelayed(behaviour, 0, std::move(action));
}

void ComponentExtensions::setActiveTrue(engine::GameObject* go) {
    if (go) go->setActive(true);
}

void ComponentExtensions::setActiveFalse(engine::GameObject* go) {
    if (go) go->setActive(false);
}

void ComponentExtensions::setActiveAll(std::span<engine::GameObject* const> listGo, bool isActive) {
    for (engine::GameObject* go : listGo)
        if (go) go->setActive(isActive);
}

void ComponentExtensions::setAlpha(engine::SpriteRenderer* graphic, float alpha) {
    if (graphic) graphic->setColor(graphic->color().withAlpha(alpha));
}

void ComponentExtensions::setAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic) graphic->setColor(graphic->color().withAlpha(alpha));
}

float ComponentExtensions::getRandomSignedNumber(float range) { return engine::Random::range(-range, range); }

engine::Vector3 ComponentExtensions::getRandomOffsetPosition(float radius, Dimension dimension) {
    engine::Vector3 v;
    v.x = engine::Random::range(-radius, radius);
    v.y = engine::Random::range(-radius, radius);
    v.z = dimension == Dimension::ThreeD ? engine::Random::range(-radius, radius) : 0.0f;
    return v;
}

std::string ComponentExtensions::FirstCharToUpper(const std::string& input) {
    if (input.empty()) return input;
    const auto [first, length] = firstCodePoint(input);
    if (first == 0xFFFFFFFF) return input;
    return encode(toUpper(first)) + input.substr(length);
}

void ComponentExtensions::trySetText(engine::GameObject* gObj, const std::string& content) {
    if (!gObj) return;
    engine::TextMesh* text = gObj->getComponent<engine::TextMesh>();
    if (!text) text = firstInActiveDescendants<engine::TextMesh>(gObj);
    if (text) text->setText(content);
}

void ComponentExtensions::trySetTextUi(engine::GameObject* gObj, const std::string& content) {
    if (!gObj) return;
    engine::Text* text = gObj->getComponent<engine::Text>();
    if (!text) text = firstInActiveDescendants<engine::Text>(gObj);
    if (text) text->setText(content);
}

void ComponentExtensions::setNthText(engine::Component* owner, std::size_t n, const std::string& text) {
    if (!owner) return;
    const std::vector<engine::Text*> texts = owner->gameObject()->getComponentsInChildren<engine::Text>();
    if (texts.size() > n) texts[n]->setText(text);
}

}  // namespace game
