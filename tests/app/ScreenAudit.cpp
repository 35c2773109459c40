#include "tests/app/ScreenAudit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <regex>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/PanelPainter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ArtTable.h"
#include "engine/resources/TextTable.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/Toggle.h"
#include "src/board/map/HeroMapController.h"
#include "src/board/map/Round.h"
#include "src/board/map/StageMap.h"
#include "src/board/map/Tile.h"
#include "src/core/utils/CommonUtils.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/ui/widgets/PlayerWords.h"

namespace game::audit {
namespace {

struct Box {
    float left, bottom, right, top;
    float width() const { return right - left; }
    float height() const { return top - bottom; }
    bool contains(float x, float y) const { return x >= left && x <= right && y >= bottom && y <= top; }
};

Box screenBox(engine::GameObject* go) {
    engine::Vector3 c[4];
    go->rectTransform()->getWorldCorners(c);
    const engine::Vector2 a = engine::RectTransformUtility::worldToScreenPoint(go, c[0]);
    const engine::Vector2 b = engine::RectTransformUtility::worldToScreenPoint(go, c[2]);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

std::string describe(const Box& b) {
    return "(" + std::to_string(static_cast<int>(b.left)) + ", " + std::to_string(static_cast<int>(b.bottom)) + ")-(" +
           std::to_string(static_cast<int>(b.right)) + ", " + std::to_string(static_cast<int>(b.top)) + ")";
}

Box overlapOf(const Box& a, const Box& b) {
    return {std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right), std::min(a.top, b.top)};
}

std::string pathOf(engine::Transform* t) {
    std::string path = t->gameObject()->name();
    for (engine::Transform* p = t->parent(); p; p = p->parent()) path = p->gameObject()->name() + "/" + path;
    return path;
}

// The part of the screen where go can be seen: inside every mask above it.
Box visibleBox(engine::GameObject* go) {
    Box box = screenBox(go);
    for (engine::Transform* p = go->transform()->parent(); p; p = p->parent())
        if (p->gameObject()->getComponent<engine::RectMask2D>() && p->gameObject()->rectTransform())
            box = overlapOf(box, screenBox(p->gameObject()));
    return box;
}

bool shown(engine::Graphic* g) {
    return g->gameObject()->activeInHierarchy() && g->enabled() && g->color().a > 0.01f && g->gameObject()->rectTransform();
}

bool tappable(engine::GameObject* go) {
    if (!go->activeInHierarchy() || !go->rectTransform()) return false;
    if (auto* b = go->getComponent<engine::Button>()) return b->enabled() && b->interactable();
    if (auto* t = go->getComponent<engine::Toggle>()) return t->enabled() && t->interactable();
    return false;
}

// The nearest tappable at or above go.
engine::GameObject* tappableAt(engine::GameObject* go) {
    for (engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (tappable(t->gameObject())) return t->gameObject();
    return nullptr;
}

void collect(engine::Transform* t, std::vector<engine::GameObject*>& out) {
    if (!t->gameObject()->activeInHierarchy()) return;
    out.push_back(t->gameObject());
    for (engine::Transform* child : t->children()) collect(child, out);
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Runs of ASCII letters (other scripts and symbols are no words of ours to check); a run right after a digit
// is a unit (4h 0m), not a word.
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    bool unit = false;
    char previous = ' ';
    for (char c : text + " ") {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            if (word.empty()) unit = std::isdigit(static_cast<unsigned char>(previous));
            word += c;
        } else {
            if (!word.empty() && !unit) words.push_back(word);
            word.clear();
        }
        previous = c;
    }
    return words;
}

std::vector<std::string> tokensOf(const std::string& text) {
    std::vector<std::string> tokens;
    std::string token;
    for (char c : text + " ") {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!token.empty()) tokens.push_back(token);
            token.clear();
        } else {
            token += c;
        }
    }
    return tokens;
}

// Where a text's lines are drawn inside its rectangle (its alignment places them), in screen pixels, by the same
// estimate as the fit; an empty box for a blank text.
Box drawnBox(engine::Text* text) {
    engine::GameObject* go = text->gameObject();
    const std::string plain = engine::TextMarkup::plainText(text->text());
    if (plain.find_first_not_of(" \n\t") == std::string::npos) return {0, 0, 0, 0};
    const Box box = screenBox(go);
    const engine::Vector3 scale = go->transform()->lossyScale();
    const float rectWidth = go->rectTransform()->rect().width * std::abs(scale.x);
    const float toScreen = rectWidth > 0 ? box.width() / rectWidth : 1;
    const float w = std::min(text->preferredWidth() * std::abs(scale.x) * toScreen, box.width());
    const float h = std::min(text->preferredHeight() * std::abs(scale.y) * toScreen, box.height());
    const float left = box.left + (box.width() - w) * engine::horizontalFraction(text->alignment());
    const float top = box.top - (box.height() - h) * engine::verticalFractionFromTop(text->alignment());
    return {left, top - h, left + w, top};
}

void checkText(engine::Text* text, const std::set<std::string>& words, const Box& screen, std::vector<Finding>& out) {
    const std::string plain = engine::TextMarkup::plainText(text->text());
    if (plain.find_first_not_of(" \n\t") == std::string::npos) return;
    engine::GameObject* go = text->gameObject();
    const Box box = screenBox(go);
    const Box seen = visibleBox(go);
    // Scrolled out of its view: not read now.
    if (seen.width() <= 0 || seen.height() <= 0) return;
    const std::string path = pathOf(go->transform());
    // The estimate is in the text's own units; its rectangle, scaled, is in the same units (also when turned).
    const engine::Vector3 scale = go->transform()->lossyScale();
    const engine::Rect rect = go->rectTransform()->rect();
    const float rectWidth = rect.width * std::abs(scale.x), rectHeight = rect.height * std::abs(scale.y);
    const float drawnWidth = text->preferredWidth() * std::abs(scale.x), drawnHeight = text->preferredHeight() * std::abs(scale.y);
    if (drawnWidth > rectWidth + 1 || drawnHeight > rectHeight + 1)
        out.push_back({path, Kind::TextDoesNotFit,
                       "\"" + plain + "\" needs " + std::to_string(static_cast<int>(drawnWidth)) + " x " +
                           std::to_string(static_cast<int>(drawnHeight)) + " in " + std::to_string(static_cast<int>(rectWidth)) +
                           " x " + std::to_string(static_cast<int>(rectHeight))});
    else {
        // Where the lines are drawn inside the rectangle (its alignment places them), in screen pixels.
        const float toScreen = rectWidth > 0 ? box.width() / rectWidth : 1;
        const float w = drawnWidth * toScreen, h = drawnHeight * toScreen;
        const float left = box.left + (box.width() - w) * engine::horizontalFraction(text->alignment());
        const float top = box.top - (box.height() - h) * engine::verticalFractionFromTop(text->alignment());
        const Box drawn{left, top - h, left + w, top};
        if (drawn.left < screen.left - 1 || drawn.right > screen.right + 1 || drawn.bottom < screen.bottom - 1 || drawn.top > screen.top + 1)
            out.push_back({path, Kind::TextDoesNotFit, "\"" + plain + "\" runs off the screen " + describe(drawn) + " of " + describe(screen)});
    }
    // The player's own words (a name they typed) are theirs to spell: only their fit is ours to check.
    if (PlayerWords::marks(go)) return;
    for (const std::string& token : tokensOf(plain))
        if (looksLikeIdentifier(token)) {
            out.push_back({path, Kind::IdentifierText, "\"" + plain + "\""});
            return;
        }
    for (const std::string& word : wordsOf(plain))
        if (!words.contains(lower(word))) {
            out.push_back({path, Kind::NotTableText, "\"" + plain + "\" (\"" + word + "\" is no word of the text table)"});
            return;
        }
}

void checkPicture(engine::Image* image, std::vector<Finding>& out) {
    const auto& sprite = image->sprite();
    if (!sprite || !sprite->isPlaceholder()) return;
    const Box seen = visibleBox(image->gameObject());
    if (seen.width() <= 0 || seen.height() <= 0) return;
    out.push_back({pathOf(image->transform()), Kind::PlaceholderPicture, "no art for \"" + sprite->name + "\""});
}

// Taps: two tappables that share screen where neither holds the other, and a tappable whose middle sends its
// tap to something else.
void checkTaps(const std::vector<engine::GameObject*>& objects, engine::Transform* layer, std::vector<Finding>& out) {
    std::vector<engine::GameObject*> taps;
    for (engine::GameObject* go : objects)
        if (tappable(go) && (!layer || go->transform()->isChildOf(layer))) taps.push_back(go);
    std::vector<Box> seen;
    for (engine::GameObject* go : taps) seen.push_back(visibleBox(go));
    for (std::size_t i = 0; i < taps.size(); ++i) {
        if (seen[i].width() <= 0 || seen[i].height() <= 0) continue;
        for (std::size_t j = i + 1; j < taps.size(); ++j) {
            if (taps[i]->transform()->isChildOf(taps[j]->transform()) || taps[j]->transform()->isChildOf(taps[i]->transform())) continue;
            const Box both = overlapOf(seen[i], seen[j]);
            if (both.width() > 2 && both.height() > 2)
                out.push_back({pathOf(taps[i]->transform()), Kind::TapsOverlap, "overlaps " + pathOf(taps[j]->transform())});
        }
        // A text under another's button: the button takes the taps and hides the words.
        for (engine::GameObject* go : objects) {
            auto* text = go->getComponent<engine::Text>();
            if (!text || !shown(text) || text->text().empty() || go->transform()->isChildOf(taps[i]->transform()) ||
                taps[i]->transform()->isChildOf(go->transform()) || (layer && !go->transform()->isChildOf(layer)))
                continue;
            const Box words = visibleBox(go);
            const Box both = overlapOf(words, seen[i]);
            if (words.width() > 0 && words.height() > 0 && both.width() > 0 && both.height() > 0 &&
                both.width() * both.height() > 0.25f * words.width() * words.height())
                out.push_back({pathOf(go->transform()), Kind::TextDoesNotFit, "under the button " + pathOf(taps[i]->transform())});
        }
        const float x = (seen[i].left + seen[i].right) / 2, y = (seen[i].bottom + seen[i].top) / 2;
        const engine::RaycastResult hit = engine::EventSystem::current()->raycastUi({x, y});
        if (!hit.isValid()) continue;  // nothing of it takes taps there: its own look, not covered
        engine::GameObject* target = tappableAt(hit.gameObject.get());
        if (target == taps[i]) continue;
        if (target)
            out.push_back({pathOf(taps[i]->transform()), Kind::TapsOverlap, "its taps go to " + pathOf(target->transform())});
        else
            out.push_back({pathOf(taps[i]->transform()), Kind::TapCovered, "covered by " + pathOf(hit.gameObject->transform())});
    }
}

// Two texts drawn over each other, where neither holds the other: the words of both are lost. Under an open
// window only the window's own texts are read.
void checkTextsApart(const std::vector<engine::GameObject*>& objects, engine::Transform* layer, std::vector<Finding>& out) {
    std::vector<std::pair<engine::GameObject*, Box>> texts;
    for (engine::GameObject* go : objects) {
        auto* text = go->getComponent<engine::Text>();
        if (!text || !shown(text) || text->effectiveAlpha() <= 0.01f || (layer && !go->transform()->isChildOf(layer))) continue;
        const Box drawn = overlapOf(drawnBox(text), visibleBox(go));
        if (drawn.width() > 0 && drawn.height() > 0) texts.emplace_back(go, drawn);
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            engine::Transform* a = texts[i].first->transform();
            engine::Transform* b = texts[j].first->transform();
            if (a->isChildOf(b) || b->isChildOf(a)) continue;
            const Box both = overlapOf(texts[i].second, texts[j].second);
            if (both.width() > 2 && both.height() > 2)
                out.push_back({pathOf(a), Kind::TextsOverlap, "drawn over " + pathOf(b) + " " + describe(both)});
        }
}

// A caption keeps this much of its button clear at each side, in screen pixels: words that run edge to edge
// read as spilling out of it.
constexpr float kCaptionMargin = 8;

void checkCaptionMargins(const std::vector<engine::GameObject*>& objects, engine::Transform* layer, std::vector<Finding>& out) {
    for (engine::GameObject* go : objects) {
        auto* text = go->getComponent<engine::Text>();
        if (!text || !shown(text) || (layer && !go->transform()->isChildOf(layer))) continue;
        // A button's caption is its own child; a badge or a card's words deeper down are placed on their own.
        engine::GameObject* button = tappableAt(go);
        if (!button || button == go || go->transform()->parent() != button->transform()) continue;
        const Box drawn = drawnBox(text);
        if (drawn.width() <= 0) continue;
        const Box edge = screenBox(button);
        const float left = drawn.left - edge.left, right = edge.right - drawn.right;
        if (std::min(left, right) < kCaptionMargin)
            out.push_back({pathOf(go->transform()), Kind::CaptionAtEdge,
                           "\"" + engine::TextMarkup::plainText(text->text()) + "\" " + std::to_string(static_cast<int>(left)) + " and " +
                               std::to_string(static_cast<int>(right)) + " px from the sides of " + pathOf(button->transform())});
    }
}

// A number alone (digits and signs, no word) tells the player nothing until a word or a picture says what it
// counts: one on its line, or the nearest thing right above or below it. A button's caption names what the button
// does, so only what shares the number's own button, or stands in none, can name it.
bool isBareNumber(const std::string& plain) {
    bool digit = false;
    for (char c : plain) {
        // A price's sign says what it is.
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '$') return false;
        digit = digit || std::isdigit(static_cast<unsigned char>(c));
    }
    return digit;
}

bool isPicture(engine::Graphic* g) {
    auto* image = dynamic_cast<engine::Image*>(g);
    return image && image->sprite() && image->sprite() != engine::Sprite::white() && !image->sprite()->hasBorder();
}

void checkNumbersNamed(const std::vector<engine::GameObject*>& objects, engine::Transform* layer, const Box& screen,
                       std::vector<Finding>& out) {
    struct Seen {
        engine::GameObject* go;
        Box box;
        bool names;   // a word or a picture
        bool number;  // a bare number
    };
    std::vector<Seen> seen;
    for (engine::GameObject* go : objects) {
        auto* graphic = go->getComponent<engine::Graphic>();
        if (!graphic || !shown(graphic) || graphic->effectiveAlpha() <= 0.01f) continue;
        if (auto* text = dynamic_cast<engine::Text*>(graphic)) {
            const std::string plain = engine::TextMarkup::plainText(text->text());
            if (plain.find_first_not_of(" \n\t") == std::string::npos) continue;
            const Box box = overlapOf(drawnBox(text), visibleBox(go));
            const bool number = isBareNumber(plain);
            // The player's own words (a name) name nothing of ours.
            if (box.width() > 0 && box.height() > 0) seen.push_back({go, box, !number && !PlayerWords::marks(go), number});
        } else if (isPicture(graphic)) {
            const Box box = visibleBox(go);
            if (box.width() > 0 && box.height() > 0) seen.push_back({go, box, true, false});
        }
    }
    for (const Seen& number : seen) {
        if (!number.number || (layer && !number.go->transform()->isChildOf(layer))) continue;
        engine::GameObject* own = tappableAt(number.go);
        const float middle = (number.box.bottom + number.box.top) / 2;
        const float reach = std::max(number.box.height(), 4.0f);
        bool named = false;
        const Seen* above = nullptr;
        const Seen* below = nullptr;
        float aboveGap = reach, belowGap = reach;
        for (const Seen& other : seen) {
            // Under an open window only the window's own things are read beside its numbers.
            if (other.go == number.go || (layer && !other.go->transform()->isChildOf(layer))) continue;
            engine::GameObject* theirs = tappableAt(other.go);
            if (theirs && theirs != own) continue;
            // On its line, beside it or under it (a count on its picture).
            const float apart = std::max(other.box.left - number.box.right, number.box.left - other.box.right);
            if (other.names && other.box.bottom <= middle && middle <= other.box.top && apart < 0.4f * screen.width()) named = true;
            const bool overColumn = std::min(other.box.right, number.box.right) - std::max(other.box.left, number.box.left) > 0;
            if (!overColumn) continue;
            // Above or below it, touching it at most over part of its height (a count set on its picture's foot).
            const float up = other.box.bottom - number.box.top, down = number.box.bottom - other.box.top;
            const float otherMiddle = (other.box.bottom + other.box.top) / 2;
            if (otherMiddle > number.box.top && up > -number.box.height() && up < aboveGap) aboveGap = up, above = &other;
            if (otherMiddle < number.box.bottom && down > -number.box.height() && down < belowGap) belowGap = down, below = &other;
        }
        if (above && above->names) named = true;
        if (below && below->names) named = true;
        if (!named)
            out.push_back({pathOf(number.go->transform()), Kind::BareNumber,
                           "\"" + engine::TextMarkup::plainText(number.go->getComponent<engine::Text>()->text()) + "\" at " + describe(number.box)});
    }
}

// Draw order of the live canvases' graphics: a later one draws over an earlier one.
std::map<engine::GameObject*, int> drawOrder() {
    struct Order : engine::CanvasVisitor {
        std::map<engine::GameObject*, int> at;
        bool beginCanvas(const engine::Canvas&, int, int, const engine::Camera*, const std::vector<engine::UiClip>&) override { return true; }
        bool enter(const engine::UiNode& node) override {
            if (node.graphic && node.groups.alpha > 0) at.emplace(node.object, static_cast<int>(at.size()));
            return true;
        }
    } order;
    engine::CanvasTraversal::visit(order);
    return std::move(order.at);
}

// A world picture's rectangle on the screen, through the main camera; moved by offset (world units) first.
Box worldBox(const engine::Bounds& bounds, engine::Camera& camera, engine::Vector3 offset = {0, 0, 0}) {
    const engine::Vector3 a = camera.worldToScreenPoint(bounds.min() + offset);
    const engine::Vector3 b = camera.worldToScreenPoint(bounds.max() + offset);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The world's pictures (the board's tiles, the fighters), drawn through the main camera under every canvas.
std::vector<Box> worldPictures() {
    std::vector<Box> out;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return out;
    std::vector<engine::Scene*> scenes;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) scenes.push_back(engine::SceneManager::getSceneAt(i));
    scenes.push_back(engine::SceneManager::persistentScene());
    for (engine::Scene* scene : scenes)
        for (engine::GameObject* root : scene ? scene->rootGameObjects() : std::vector<engine::GameObject*>{})
            for (engine::SpriteRenderer* sprite : root->getComponentsInChildren<engine::SpriteRenderer>())
                if (sprite->gameObject()->activeInHierarchy() && sprite->enabled() && sprite->sprite() && sprite->color().a > 0.05f)
                    out.push_back(worldBox(sprite->bounds(), *camera));
    return out;
}

// How much of what lies under an image its middle hides: its colour's and its groups' alpha times its panel
// style's fill (a panel is named by the last part of its art-table path; other pictures have solid middles).
float opacityOf(engine::Image* image) {
    float alpha = image->effectiveAlpha();
    const auto& sprite = image->sprite();
    if (!sprite || !sprite->hasBorder()) return alpha;
    auto& table = engine::Engine::current().system<engine::ArtTable>();
    for (const std::string& path : table.paths())
        if (path.ends_with("/" + sprite->name))
            if (const engine::ArtEntry* entry = table.find(path); entry && !entry->panel.empty())
                if (auto style = engine::PanelPainter::find(entry->panel)) return alpha * style->fill.a;
    return alpha;
}

// A card with words on it, drawn over words or pictures that are not its own: what shows through its middle,
// and through everything drawn between, reads among its words. A backdrop over the whole screen (a dimmer) is no
// card, and only what stands outside the card's own parent counts: a marker laid over its own row dims that row
// on purpose.
constexpr float kSeenThrough = 0.02f;

void checkCardsOpaque(const std::vector<engine::GameObject*>& objects, engine::Transform* layer, const Box& screen,
                      std::vector<Finding>& out) {
    const std::map<engine::GameObject*, int> order = drawOrder();
    struct Drawn {
        engine::GameObject* go;
        int at;
        Box box;
        float opacity;  // images only
        bool content;   // words or a picture
    };
    std::vector<Drawn> drawn;
    for (engine::GameObject* go : objects) {
        const auto it = order.find(go);
        auto* graphic = go->getComponent<engine::Graphic>();
        if (it == order.end() || !graphic || !shown(graphic) || graphic->effectiveAlpha() <= 0.01f) continue;
        auto* text = dynamic_cast<engine::Text*>(graphic);
        auto* image = dynamic_cast<engine::Image*>(graphic);
        const Box box = text ? overlapOf(drawnBox(text), visibleBox(go)) : visibleBox(go);
        if (box.width() <= 0 || box.height() <= 0) continue;
        drawn.push_back({go, it->second, box, image ? opacityOf(image) : 0, text || isPicture(graphic)});
    }
    for (const Box& box : worldPictures())
        if (box.width() > 0 && box.height() > 0) drawn.push_back({nullptr, -1, box, 0, true});
    std::sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) { return a.at < b.at; });
    auto covers = [](const Box& a, const Box& b) { return a.left <= b.left && a.bottom <= b.bottom && a.right >= b.right && a.top >= b.top; };
    for (std::size_t c = 0; c < drawn.size(); ++c) {
        const Drawn& card = drawn[c];
        if (card.opacity <= 0.02f || card.opacity >= 1 - kSeenThrough / 2 || (layer && !card.go->transform()->isChildOf(layer))) continue;
        if (card.box.width() >= screen.width() - 2 && card.box.height() >= screen.height() - 2) continue;
        bool holdsWords = false;
        for (engine::Text* text : card.go->getComponentsInChildren<engine::Text>())
            if (shown(text) && text->effectiveAlpha() > 0.01f && drawnBox(text).width() > 0) holdsWords = true;
        if (!holdsWords) continue;
        engine::Transform* home = card.go->transform()->parent() ? card.go->transform()->parent() : card.go->transform();
        for (std::size_t u = 0; u < c; ++u) {
            const Drawn& under = drawn[u];
            if (!under.content || (under.go && under.go->transform()->isChildOf(home))) continue;
            const Box both = overlapOf(under.box, card.box);
            if (both.width() <= 2 || both.height() <= 2) continue;
            float through = 1 - card.opacity;
            for (std::size_t b = u + 1; b < c && through > kSeenThrough; ++b)
                if (drawn[b].opacity > 0 && covers(drawn[b].box, both)) through *= 1 - drawn[b].opacity;
            if (through > kSeenThrough) {
                const std::string what = under.go ? pathOf(under.go->transform()) : std::string("a picture of the world");
                out.push_back({pathOf(card.go->transform()), Kind::SeenThrough,
                               what + " shows through at " + std::to_string(static_cast<int>(100 * through + 0.5f)) + "%"});
                break;
            }
        }
    }
}

std::vector<Finding> auditObjects(const std::vector<engine::GameObject*>& objects, const std::set<std::string>& words,
                                  const Box& screen, bool live, engine::Transform* layer) {
    std::vector<Finding> out;
    for (engine::GameObject* go : objects) {
        if (auto* text = go->getComponent<engine::Text>(); text && shown(text)) checkText(text, words, screen, out);
        if (auto* image = go->getComponent<engine::Image>(); image && shown(image)) checkPicture(image, out);
    }
    // A template alone shows every alternative of its states at once: its taps and its texts' places are judged
    // only live.
    if (live) checkTaps(objects, layer, out);
    if (live) checkTextsApart(objects, layer, out);
    if (live) checkCaptionMargins(objects, layer, out);
    if (live) checkNumbersNamed(objects, layer, screen, out);
    if (live) checkCardsOpaque(objects, layer, screen, out);
    return out;
}

}  // namespace

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::TextDoesNotFit: return "text does not fit";
        case Kind::TapsOverlap: return "taps overlap";
        case Kind::TextsOverlap: return "texts overlap";
        case Kind::TapCovered: return "tap covered";
        case Kind::NotTableText: return "not a table text";
        case Kind::IdentifierText: return "identifier text";
        case Kind::PlaceholderPicture: return "placeholder picture";
        case Kind::NoWayOut: return "no way out";
        case Kind::NoVisibleClose: return "no visible close";
        case Kind::BoardCovered: return "board covered";
        case Kind::CaptionAtEdge: return "caption at its edge";
        case Kind::BareNumber: return "bare number";
        case Kind::SeenThrough: return "seen through";
    }
    return "?";
}

std::string Finding::key() const { return path + ", " + kindName(kind); }

std::set<std::string> tableWords() {
    std::set<std::string> words;
    for (const auto& [key, value] : engine::TextTable::readFile(engine::Texts::defaultFile()))
        for (const std::string& word : wordsOf(engine::TextMarkup::plainText(value))) words.insert(lower(word));
    return words;
}

bool looksLikeIdentifier(const std::string& token) {
    static const std::regex unit(R"([^A-Za-z0-9]*(\d+(s|m|h|d|x|k|st|nd|rd|th)|x\d+(\.\d+)?)[^A-Za-z0-9]*)");
    if (std::regex_match(token, unit)) return false;
    if (token.find('_') != std::string::npos) return true;
    for (std::size_t i = 1; i < token.size(); ++i) {
        const unsigned char a = static_cast<unsigned char>(token[i - 1]), b = static_cast<unsigned char>(token[i]);
        if (std::islower(a) && std::isupper(b)) return true;
        if ((std::isalpha(a) && std::isdigit(b)) || (std::isdigit(a) && std::isalpha(b))) return true;
    }
    return false;
}

std::vector<Finding> auditCanvases(const std::set<std::string>& words, engine::Transform* tapLayer) {
    engine::Canvas::forceUpdateCanvases();
    std::vector<engine::GameObject*> objects;
    Box screen{0, 0, 0, 0};
    for (engine::Canvas* canvas : engine::Canvas::allCanvases()) {
        if (canvas->rootCanvas() != canvas || !canvas->gameObject()->activeInHierarchy()) continue;
        collect(canvas->transform(), objects);
        if (canvas->gameObject()->rectTransform()) {
            const Box b = screenBox(canvas->gameObject());
            if (b.width() > screen.width()) screen = b;
        }
    }
    return auditObjects(objects, words, screen, true, tapLayer);
}

std::vector<Finding> auditTree(engine::Transform* root, const std::set<std::string>& words) {
    std::vector<engine::GameObject*> objects;
    collect(root, objects);
    // Alone, a template has no screen of its own to leave.
    const Box everywhere{-1e9f, -1e9f, 1e9f, 1e9f};
    return auditObjects(objects, words, everywhere, false, nullptr);
}

}  // namespace game::audit

namespace game::audit {

namespace {
StageMap* stage1Map() {
    engine::GameObject* go = engine::GameObject::find(CommonUtils::FormatString(ResourcePaths::kStageMapName, 1));
    return go ? go->getComponent<StageMap>() : nullptr;
}
}  // namespace

bool forEachRoundOfStage1(const std::function<void(int, Round&)>& visit) {
    StageMap* map = stage1Map();
    if (!map) return false;
    for (int r = 0; r < map->roundCount(); ++r) {
        Round* round = map->listRound[static_cast<std::size_t>(r)].get();
        if (!round) continue;
        if (r > 0) map->onReachedRound();
        round->gameObject()->setActive(true);
        round->init(map);
        visit(r, *round);
        round->gameObject()->setActive(false);
    }
    return true;
}

std::vector<Finding> auditBoardUnderHud(int roundIndex, Round& round, engine::Transform* hud) {
    std::vector<Finding> out;
    engine::Camera* camera = engine::Camera::main();
    StageMap* map = stage1Map();
    if (!camera || !hud) return out;
    engine::Canvas::forceUpdateCanvases();
    std::vector<engine::GameObject*> objects;
    collect(hud, objects);
    std::vector<std::pair<engine::GameObject*, Box>> cover;
    for (engine::GameObject* go : objects) {
        if (go->transform() == hud) continue;
        auto* graphic = go->getComponent<engine::Graphic>();
        if (!graphic || !shown(graphic) || graphic->effectiveAlpha() <= 0.01f) continue;
        if (auto* text = dynamic_cast<engine::Text*>(graphic); text && engine::TextMarkup::plainText(text->text()).find_first_not_of(" \n\t") == std::string::npos)
            continue;
        const Box seen = visibleBox(go);
        if (seen.width() > 0 && seen.height() > 0) cover.emplace_back(go, seen);
    }
    // The token's pictures, as they stand where it is now; it is judged standing on every tile in turn.
    std::vector<engine::Bounds> token;
    engine::Vector3 tokenAt{0, 0, 0};
    if (HeroMapController* hero = map ? map->heroInMap() : nullptr) {
        tokenAt = hero->transform()->position();
        for (engine::SpriteRenderer* sprite : hero->gameObject()->getComponentsInChildren<engine::SpriteRenderer>())
            if (sprite->gameObject()->activeInHierarchy() && sprite->enabled()) token.push_back(sprite->bounds());
    }
    const std::string place = "stage 1 round " + std::to_string(roundIndex) + ": ";
    auto judge = [&](const std::string& what, const Box& box) {
        for (const auto& [go, seen] : cover) {
            const Box both = overlapOf(box, seen);
            if (both.width() > 1 && both.height() > 1) {
                out.push_back({place + what, Kind::BoardCovered, describe(box) + " under " + pathOf(go->transform()) + " " + describe(seen)});
                return;
            }
        }
    };
    for (int i = 0; i < round.tileCount(); ++i) {
        Tile* tile = round.tileAt(i);
        if (!tile) continue;
        const std::string name = "tile " + std::to_string(i);
        if (engine::SpriteRenderer* floor = tile->floorSprite.get()) judge(name, worldBox(floor->bounds(), *camera));
        const engine::Vector3 offset = tile->transform()->position() - tokenAt;
        for (const engine::Bounds& picture : token) judge("token on " + name, worldBox(picture, *camera, offset));
    }
    return out;
}

}  // namespace game::audit
