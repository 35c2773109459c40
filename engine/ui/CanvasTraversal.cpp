/*
 * Walks the enabled root canvases in sorting order and reports their nodes to a visitor. Each
 * node's rectangle, matrix and group effect are derived from its parent's, so a parent is always
 * worked out first. Nested canvases that override sorting are set aside in pending_ with the state
 * they need and visited after the roots. masks_ holds the masks open at the current point of the
 * walk.
 */
#include "engine/ui/CanvasTraversal.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Vector3 localPositionIn(const Transform* t, const Rect& parentRect, const RectTransform* rt) {
    return rt ? rt->localPositionWithin(parentRect) : t->localPosition();
}

}  // namespace

UiMatrix CanvasTraversal::worldMatrix(const Transform* t) {
    if (!t) return {};
    UiMatrix parent = worldMatrix(t->parent());
    return parent * UiMatrix::trs(t->localPosition(), t->localRotation(), t->localScale());
}

void CanvasTraversal::visit(CanvasVisitor& visitor) {
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvas::allCanvases())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });

    CanvasTraversal walker(visitor);
    for (Canvas* c : roots) {
        // The walk starts at the canvas itself, so what lies above it is gathered here: a root
        // canvas may still sit under other objects.
        UiNode parent;
        if (Transform* p = c->transform()->parent()) {
            parent.object = p->gameObject();
            parent.world = worldMatrix(p);
            if (p->isRect()) parent.rect = static_cast<RectTransform*>(p)->rect();
            parent.groups = CanvasGroup::effectOn(p->gameObject());
        }
        walker.visitCanvas(c, parent, {});
    }
    // Nested canvases found on the way may themselves hold more.
    for (std::size_t i = 0; i < walker.pending_.size(); ++i) {
        // A copy, because visitCanvas can append to pending_ and move its elements. Canvases added
        // that way are reached by this same loop.
        Pending p = walker.pending_[i];
        walker.visitCanvas(p.canvas, p.parent, p.masks);
    }
}

void CanvasTraversal::visitCanvas(Canvas* canvas, const UiNode& parent, const std::vector<UiClip>& masks) {
    int index = index_++;
    if (!visitor_.beginCanvas(*canvas, canvas->effectiveSortingOrder(), index, canvas->renderCamera(), masks))
        return;
    masks_ = masks;
    // The true flag keeps an overriding canvas from being set aside again on its own visit, which
    // would never end.
    walk(canvas->transform(), parent, true);
    visitor_.endCanvas();
}

void CanvasTraversal::walk(Transform* t, const UiNode& parent, bool isCanvasRoot) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf() || go->isDestroyed()) return;

    UiNode n;
    n.object = go;
    n.rectTransform = typeid(*t) == typeid(RectTransform) ? static_cast<RectTransform*>(t) : nullptr;
    n.rect = n.rectTransform ? n.rectTransform->rectWithin(parent.rect) : Rect{};
    n.world = UiMatrix::childOf(parent.world, localPositionIn(t, parent.rect, n.rectTransform), t->localRotation(),
                                t->localScale());
    n.groups = parent.groups;

    const auto& components = go->components();
    for (std::size_t i = 1; i < components.size(); ++i) {  // 0 is the transform
        UiBehaviour* ui = UiBehaviour::asUiBehaviour(components[i].get());
        if (!ui || !ui->isActiveAndEnabled()) continue;
        std::uint8_t parts = ui->uiParts();
        if ((parts & UiBehaviour::kCanvas) && !isCanvasRoot && static_cast<Canvas*>(ui)->overrideSorting()) {
            // Stores the parent node, not this one, so that this object's own placement and groups
            // are applied once, on its own visit. Returning before enter keeps the whole subtree
            // out of the current canvas.
            pending_.push_back({static_cast<Canvas*>(ui), parent, masks_});
            return;
        }
        if (parts & UiBehaviour::kCanvasGroup) n.groups = static_cast<CanvasGroup*>(ui)->combine(n.groups);
        if (parts & UiBehaviour::kMask) n.mask = true;
        if ((parts & UiBehaviour::kGraphic) && !n.graphic) n.graphic = static_cast<Graphic*>(ui);
    }

    // A refused node gets no leave call and opens no mask.
    if (!visitor_.enter(n)) return;
    if (n.mask) masks_.push_back({n.world, n.rect});
    // Index loop: a visitor never changes the tree, but children may be destroyed-but-not-yet-freed.
    const auto& children = t->children();
    for (std::size_t i = 0; i < children.size(); ++i) walk(children[i], n, false);
    if (n.mask) masks_.pop_back();
    visitor_.leave(n);
}

}  // namespace engine
