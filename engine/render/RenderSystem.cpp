#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <climits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

void RenderSystem::tick() {
    if (!DrawList::enabled()) return;
    Camera* camera = Camera::main();
    if (!camera) return;
    DrawContext context(*camera, DrawList::frame());

    DrawCommand background;
    Vector2 size = context.screenSize();
    background.corners[0] = {0, 0};
    background.corners[1] = {0, size.y};
    background.corners[2] = size;
    background.corners[3] = {size.x, 0};
    background.color = camera->backgroundColor();
    context.setKey({0, INT_MIN, INT_MIN, 0});
    context.add(std::move(background));

    sortEntries();
    std::uint32_t sequence = 1;
    for (const Entry& e : entries_) {
        const Step& top = steps_[e.first];
        context.setKey({0, top.layer, top.order, sequence++});
        try {
            e.renderer->draw(context);
        } catch (...) {
            Debug::logException(std::current_exception());
        }
    }
}

std::vector<Renderer*> RenderSystem::drawOrder() {
    sortEntries();
    std::vector<Renderer*> out;
    out.reserve(entries_.size());
    for (const Entry& e : entries_) out.push_back(e.renderer);
    return out;
}

void RenderSystem::orderChanged() {
    if (!Engine::exists()) return;
    if (auto* system = Engine::current().findSystem<RenderSystem>()) system->changed_ = true;
}

void RenderSystem::sortEntries() {
    if (orderHolds()) return;
    collect();
    std::stable_sort(entries_.begin(), entries_.end(), [this](const Entry& a, const Entry& b) { return before(a, b); });
    changed_ = false;
    hierarchyVersion_ = Engine::current().hierarchyVersion();
    layersVersion_ = SortingLayers::version();
}

RenderSystem::Step RenderSystem::stepOf(const Source& s, std::uint32_t index) {
    if (s.group)
        return {SortingLayers::layerValue(s.group->sortingLayerID()), s.group->sortingOrder(),
                Material::kTransparentQueue, index};
    return {SortingLayers::layerValue(s.renderer->sortingLayerID()), s.renderer->sortingOrder(),
            s.renderer->renderQueue(), index};
}

// Orders and layers are plain fields and a material's queue may change anywhere: read them all again.
bool RenderSystem::orderHolds() const {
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
    if (!go.activeInHierarchy()) return;
    const std::uint32_t index = index_++;
    const std::size_t outerGroups = groups_.size();
    const auto& components = go.components();
    // A group on the object holds the object's own renderers too, so look for it first.
    for (const auto& c : components) {
        auto* group = dynamic_cast<SortingGroup*>(c.get());
        if (group && group->isActiveAndEnabled()) {
            groupSources_.push_back({group, nullptr});
            groups_.push_back(stepOf(groupSources_.back(), index));
            break;
        }
    }
    for (const auto& c : components) {
        auto* r = dynamic_cast<Renderer*>(c.get());
        if (!r || !r->isActiveAndEnabled()) continue;
        auto first = static_cast<std::uint32_t>(steps_.size());
        steps_.insert(steps_.end(), groups_.begin(), groups_.end());
        sources_.insert(sources_.end(), groupSources_.begin(), groupSources_.end());
        sources_.push_back({nullptr, r});
        steps_.push_back(stepOf(sources_.back(), index));
        entries_.push_back({r, first, static_cast<std::uint32_t>(groups_.size() + 1)});
    }
    for (Transform* child : go.transform()->children()) visit(*child->gameObject());
    groups_.resize(outerGroups);
    groupSources_.resize(outerGroups);
}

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
