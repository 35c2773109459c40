/*
 * Implements the null-tolerant scene helpers. Delayed calls run as routines on the given
 * behaviour, and the text writers look on the object itself before searching its children.
 * Capitalising works on whole UTF-8 characters through a small case table of its own.
 */
#include "src/core/components/ComponentExtensions.h"

#include <cstdint>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/platform/Encoding.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

// The action is taken by value so that it lives in the routine itself; a reference could dangle by
// the time the wait ends.
engine::Routine delayedCall(double delay, std::function<void()> action) {
    co_await engine::seconds(delay);
    if (action) action();
}

// Upper case of one code point: Basic Latin, Latin-1, Latin Extended-A, Greek and Cyrillic, the scripts the
// game's texts are written in; anything else stays as it is.
char32_t toUpper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    // 0xF7 is the division sign, which sits among the letters but has no upper case.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
    // The capital of this letter lies outside Latin-1, so the fixed offset of 32 would give a
    // wrong character.
    if (c == 0xFF) return 0x178;
    // The excluded code points do not follow the neighbouring-pair pattern used below.
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        // Capitals are even in most of this block but odd in these two stretches: 0x101 becomes
        // 0x100, while 0x13A becomes 0x139. A capital passed in comes back unchanged.
        const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddPairs) return (c % 2 == 0) ? c - 1 : c;
        return (c % 2 == 1) ? c - 1 : c;
    }
    // 0x3C2 is the final sigma; 32 below it there is no letter.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    // This row of Cyrillic lies 80 from its capitals, not 32: 0x451 becomes 0x401.
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

template <class T>
T* firstInActiveDescendants(engine::GameObject* gObj) {
    // Starts at the children because the callers have already checked the object itself; the first
    // child whose branch has a match wins.
    for (engine::Transform* child : gObj->transform()->children())
        if (T* found = child->gameObject()->getComponentInChildren<T>()) return found;
    return nullptr;
}

}  // namespace

engine::RoutineHandle ComponentExtensions::invokeDelayed(engine::Behaviour* behaviour, float delay,
                                                         std::function<void()> action) {
    // Without a behaviour the action is dropped, not run at once, and the returned handle is
    // empty.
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

// Each axis is drawn on its own, so the offset fills a square or cube, not a circle: with radius 1
// the point (1, 1) is possible, about 1.41 away.
engine::Vector3 ComponentExtensions::getRandomOffsetPosition(float radius, Dimension dimension) {
    engine::Vector3 v;
    v.x = engine::Random::range(-radius, radius);
    v.y = engine::Random::range(-radius, radius);
    v.z = dimension == Dimension::ThreeD ? engine::Random::range(-radius, radius) : 0.0f;
    return v;
}

std::string ComponentExtensions::FirstCharToUpper(const std::string& input) {
    if (input.empty()) return input;
    std::size_t length = 0;
    // Decoding also sets length to the bytes of the first character: for "école" that is 2, so the
    // rest is taken from byte 2 and no character is cut in half.
    const char32_t first = engine::Utf8::decode(input, length);
    // Text that does not start with a readable character is returned untouched, so its bytes are
    // not replaced.
    if (first == engine::Utf8::kReplacement) return input;
    std::string out;
    engine::Utf8::append(out, toUpper(first));
    return out + input.substr(length);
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
    // The index counts from 0, so n = 2 needs at least three texts.
    if (texts.size() > n) texts[n]->setText(text);
}

}  // namespace game
