/*
 * Turns the active renderers into a sorted run of draw commands each frame. A tick first makes
 * sure the order is current, walking the scenes and sorting again if it is not, then tries to
 * carry last frame's commands over and builds the whole list when that is refused. Sorting raises
 * a collection count, and carrying compares it with the count of the last build, so kept command
 * ranges are never matched to a different set of entries. Ranges, held inputs and entries share
 * one index.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <climits>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

void RenderSystem::tick() {
    if (!DrawList::enabled()) return;
    Camera* camera = Camera::main();
    if (!camera) return;
    DrawList& list = DrawList::frame();
    DrawContext context(*camera, list);
    // Must come before carry, which relies on entries_ and collections_ being current.
    sortEntries();
    if (!carry(list, context, *camera)) build(list, context, *camera);
}

DrawCommand RenderSystem::backgroundOf(const Camera& camera, const DrawContext& context) {
    DrawCommand background;
    Vector2 size = context.screenSize();
    background.corners[0] = {0, 0};
    background.corners[1] = {0, size.y};
    background.corners[2] = size;
    background.corners[3] = {size.x, 0};
    background.color = camera.backgroundColor();
    // The lowest layer and order, with sequence 0; renderers number from 1, so the background
    // stays behind them.
    background.key = {0, INT_MIN, INT_MIN, 0};
    return background;
}

void RenderSystem::drawEntry(std::size_t i, DrawContext& context) {
    const Entry& e = entries_[i];
    const Step& top = steps_[e.first];
    // The outermost step supplies layer and order, so a renderer in a sorting group is keyed by
    // its group. The position in the sorted entries settles the rest.
    context.setKey({0, top.layer, top.order, static_cast<std::uint32_t>(i + 1)});
    Drawn& d = drawn_[i];
    DrawList& list = DrawList::frame();
    d.first = static_cast<std::uint32_t>(list.commands().size());
    // A renderer that throws is logged and the others still draw. Commands it added before
    // throwing stay in the list and are counted below.
    try {
        e.renderer->draw(context);
    } catch (...) {
        Debug::logException(std::current_exception());
    }
    d.count = static_cast<std::uint32_t>(list.commands().size() - d.first);
}

void RenderSystem::build(DrawList& list, DrawContext& context, const Camera& camera) {
    // Inputs are only worth reading where a window keeps the last frame to carry from.
    const bool keep = list.frameNumber() > 0;
    backgroundAt_ = static_cast<std::uint32_t>(list.commands().size());
    list.add(backgroundOf(camera, context));
    drawn_.resize(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (keep) {
            drawn_[i].kind = kindOf(entries_[i].renderer);
            // Read before drawing, so that the next frame compares with what these commands were
            // drawn from.
            readInputs(i, context, drawn_[i]);
        }
        drawEntry(i, context);
    }
    // Without a kept frame this stays false and the next carry is refused at once.
    built_ = keep;
    builtCollection_ = collections_;
    builtCamera_ = &camera;
    builtView_ = context.view();
    builtFrame_ = list.frameNumber();
    builtClears_ = list.clears();
}

bool RenderSystem::carry(DrawList& list, DrawContext& context, const Camera& camera) {
    // The kept ranges are indices into the frame just before this one, so a skipped frame or a
    // cleared list makes them meaningless. Refusing here or below leaves the list untouched for
    // build.
    if (!built_ || builtCollection_ != collections_ || builtCamera_ != &camera || !(builtView_ == context.view()) ||
        list.frameNumber() != builtFrame_ + 1 || list.clears() != builtClears_ || drawn_.size() != entries_.size())
        return false;
    const std::vector<DrawCommand>& last = list.lastFrame();
    // Entries were drawn in order, so the last one's range ends furthest; with no entries the
    // background's does.
    std::size_t end = backgroundAt_ + std::size_t{1};
    if (!drawn_.empty()) end = std::max<std::size_t>(end, drawn_.back().first + drawn_.back().count);
    if (last.size() < end) return false;

    // Runs of entries that read as before go over in one move.
    std::size_t runFrom = 0, runCount = 0;
    auto flush = [&] {
        if (runCount > 0) list.carryOver(runFrom, runCount);
        runCount = 0;
    };
    // Extends the pending run when the range follows on from it. With the background at 0 and
    // entries at 1 to 2 and 3, a still frame becomes a single carryOver(0, 4).
    auto keepRange = [&](std::size_t from, std::size_t count) {
        if (runCount > 0 && runFrom + runCount == from) {
            runCount += count;
            return;
        }
        flush();
        runFrom = from;
        runCount = count;
    };

    DrawCommand background = backgroundOf(camera, context);
    if (background == last[backgroundAt_]) {
        keepRange(backgroundAt_, 1);
    } else {
        // The pending run has to go in before anything is added directly, or commands would land
        // out of order.
        flush();
        list.add(std::move(background));
    }
    // Counts a background still waiting in the run as well as one already added: either way it is
    // the last command so far. The old index was needed until here.
    backgroundAt_ = static_cast<std::uint32_t>(list.commands().size() + runCount - 1);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Drawn& d = drawn_[i];
        // A false answer has still stored the new inputs in d, so the redraw below leaves them
        // matching its commands.
        if (d.kind != Kind::Other && readInputs(i, context, d)) {
            // Saved first, because d.first turns from an index into last frame's list into one
            // into this frame's.
            const std::size_t from = d.first;
            d.first = static_cast<std::uint32_t>(list.commands().size() + runCount);
            keepRange(from, d.count);
            continue;
        }
        // drawEntry measures its range by the list's size, so the pending run must be in the list
        // by now.
        flush();
        drawEntry(i, context);
    }
    flush();
    // Moves on by a frame; camera, view and collection were just found equal and need no update.
    builtFrame_ = list.frameNumber();
    builtClears_ = list.clears();
    return true;
}

RenderSystem::Kind RenderSystem::kindOf(const Renderer* r) {
    // Only these exact types: a subclass may draw from more than their inputs say.
    if (typeid(*r) == typeid(SpriteRenderer)) return Kind::Sprite;
    if (typeid(*r) == typeid(TextMesh)) return Kind::Text;
    return Kind::Other;
}

bool RenderSystem::readSprite(const SpriteRenderer& r, const Transform& t, const DrawContext& context,
                              SpriteInputs& held) {
    // Field by field into what was held: a frame that changed nothing writes nothing.
    bool same = true;
    // Does not stop at the first difference: a field left behind would be compared stale next
    // frame.
    auto note = [&same](auto& field, const auto& now) {
        if (field == now) return;
        field = now;
        same = false;
    };
    const Sprite* sprite = r.sprite().get();
    const Texture* texture = sprite ? sprite->texture.get() : nullptr;
    note(held.sprite, sprite);
    note(held.texture, texture);
    // Size is compared besides the address, so a texture resized in place counts as changed.
    note(held.textureWidth, texture ? texture->width() : 0);
    note(held.textureHeight, texture ? texture->height() : 0);
    note(held.rect, sprite ? sprite->rect : Rect{});
    note(held.pivot, sprite ? sprite->pivot : Vector2{});
    note(held.pixelsPerUnit, sprite ? sprite->pixelsPerUnit : 0.0f);
    note(held.border, sprite ? sprite->border : Vector4{});
    const Material* material = r.sharedMaterial().get();
    note(held.material, material);
    note(held.materialColor, material ? material->color() : Color::white());
    note(held.textureOffset, material ? material->mainTextureOffset() : Vector2{0, 0});
    note(held.color, r.color());
    // A simple sprite's size is its picture's, read above; asking size() would copy the texture's handle.
    note(held.size, r.drawMode() == SpriteDrawMode::Simple ? Vector2{0, 0} : r.size());
    note(held.drawMode, static_cast<int>(r.drawMode()));
    note(held.flipX, r.flipX());
    note(held.flipY, r.flipY());
    note(held.placement, context.placementOf(t));
    return same;
}

// The values follow the order in which TextInputs declares its fields.
RenderSystem::TextInputs RenderSystem::textInputs(const TextMesh& mesh, const Transform& t) {
    const Material* material = mesh.sharedMaterial().get();
    return {mesh.text(),
            material,
            mesh.color(),
            material ? material->color() : Color::white(),
            mesh.fontSize(),
            mesh.characterSize(),
            t.lossyScale().y,
            static_cast<int>(mesh.anchor()),
            static_cast<int>(mesh.fontStyle()),
            mesh.colorGradient(),
            t.position()};
}

bool RenderSystem::readInputs(std::size_t i, const DrawContext& context, Drawn& d) const {
    const Renderer* r = entries_[i].renderer;
    if (d.kind == Kind::Sprite) {
        const auto& sprite = static_cast<const SpriteRenderer&>(*r);
        bool same = readSprite(sprite, *entries_[i].transform, context, d.sprite);
        // Without a texture the quad is captioned with the object's name.
        if (!d.sprite.texture) {
            // The label is not kept up while there is a texture. Losing the texture already counts
            // as a difference, so an old label cannot pass for a match.
            const std::string& name = r->gameObject()->name();
            same = same && name == d.label;
            if (name != d.label) d.label = name;
        }
        return same;
    }
    if (d.kind == Kind::Text) {
        TextInputs now = textInputs(static_cast<const TextMesh&>(*r), *entries_[i].transform);
        if (now == d.text) return true;
        d.text = std::move(now);
        return false;
    }
    return false;
}

std::vector<Renderer*> RenderSystem::drawOrder() {
    // May sort outside a tick; the raised collection count then makes the next tick build afresh.
    sortEntries();
    std::vector<Renderer*> out;
    out.reserve(entries_.size());
    for (const Entry& e : entries_) out.push_back(e.renderer);
    return out;
}

void RenderSystem::orderChanged() {
    if (!Engine::exists()) return;
    // Sets a flag and leaves the sorting for later, so many changes in one frame cost one walk.
    // findSystem may give null, and then there is no order to mark.
    if (auto* system = Engine::current().findSystem<RenderSystem>()) system->changed_ = true;
}

void RenderSystem::sortEntries() {
    if (orderHolds()) return;
    collect();
    ++collections_;
    // Two renderers on one object can have equal steps, index included; a stable sort leaves them
    // in component order. Only entries_ moves: entries point into steps_ by index, so steps_ and
    // sources_ stay parallel.
    std::stable_sort(entries_.begin(), entries_.end(), [this](const Entry& a, const Entry& b) { return before(a, b); });
    changed_ = false;
    hierarchyVersion_ = Engine::current().hierarchyVersion();
    layersVersion_ = SortingLayers::version();
}

RenderSystem::Step RenderSystem::stepOf(const Source& s, std::uint32_t index) {
    // A group has no queue of its own and ranks as a renderer with the default one.
    if (s.group)
        return {SortingLayers::layerValue(s.group->sortingLayerID()), s.group->sortingOrder(),
                Material::kTransparentQueue, index};
    return {SortingLayers::layerValue(s.renderer->sortingLayerID()), s.renderer->sortingOrder(),
            s.renderer->renderQueue(), index};
}

// Orders and layers are plain fields and a material's queue may change anywhere: read them all again.
bool RenderSystem::orderHolds() const {
    // Checked before the loop, which follows renderer and group pointers kept from the last walk.
    if (changed_ || hierarchyVersion_ != Engine::current().hierarchyVersion() ||
        layersVersion_ != SortingLayers::version())
        return false;
    for (std::size_t i = 0; i < steps_.size(); ++i)
        if (stepOf(sources_[i], steps_[i].index) != steps_[i]) return false;
    return true;
}

void RenderSystem::collect() {
    entries_.clear();
    steps_.clear();
    sources_.clear();
    groups_.clear();
    groupSources_.clear();
    index_ = 0;
    for (Scene* scene : Engine::current().scenes().allScenes())
        for (GameObject* root : scene->rootGameObjects()) visit(*root);
}

void RenderSystem::visit(GameObject& go) {
    // Leaves out the whole subtree, not just this object.
    if (!go.activeInHierarchy()) return;
    // Numbered on the way down: a parent comes before its children, and siblings follow their
    // order.
    const std::uint32_t index = index_++;
    const std::size_t outerGroups = groups_.size();
    const auto& components = go.components();
    // A group on the object holds the object's own renderers too, so look for it first.
    for (const auto& c : components) {
        auto* group = dynamic_cast<SortingGroup*>(c.get());
        if (group && group->isActiveAndEnabled()) {
            groupSources_.push_back({group, nullptr});
            groups_.push_back(stepOf(groupSources_.back(), index));
            // The first enabled group counts; any further one on the same object is ignored.
            break;
        }
    }
    for (const auto& c : components) {
        auto* r = dynamic_cast<Renderer*>(c.get());
        if (!r || !r->isActiveAndEnabled()) continue;
        auto first = static_cast<std::uint32_t>(steps_.size());
        // Copies the chain of enclosing groups and then adds the renderer's own step: inside two
        // nested groups it gets three steps, outside any it gets one.
        steps_.insert(steps_.end(), groups_.begin(), groups_.end());
        sources_.insert(sources_.end(), groupSources_.begin(), groupSources_.end());
        sources_.push_back({nullptr, r});
        steps_.push_back(stepOf(sources_.back(), index));
        entries_.push_back({r, go.transform(), first, static_cast<std::uint32_t>(groups_.size() + 1)});
    }
    for (Transform* child : go.transform()->children()) visit(*child->gameObject());
    // Drops the group this object pushed, if any, so that siblings do not inherit it.
    groups_.resize(outerGroups);
    groupSources_.resize(outerGroups);
}

// Compares step by step from the outermost group inwards, each by layer, order, queue and then
// hierarchy index. A renderer of order -10 in a group of order 5 still draws after a lone one of
// order 0 on the same layer, since 5 meets 0 first.
bool RenderSystem::before(const Entry& a, const Entry& b) const {
    std::uint32_t n = std::min(a.count, b.count);
    for (std::uint32_t i = 0; i < n; ++i) {
        const Step& x = steps_[a.first + i];
        const Step& y = steps_[b.first + i];
        if (x != y) return x < y;
    }
    return a.count < b.count;  // a group's own renderers (fewer steps) before those of nested groups
}

}  // namespace engine
