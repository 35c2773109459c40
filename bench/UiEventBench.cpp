// UI event routing over a 500-element canvas: a press or a release, each with its raycast, handler
// look-up and button state change. Target: at most 50 us a pointer event. The raycast's floor walks a flat
// tree of the same 500 rects in draw order: at each node the world 2D affine made from the parent's,
// inverted, the point brought into the node's space and tested against its rect, the last hit winning.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

GameObject* box(GameObject* parent, const std::string& name, Vector2 centre, Vector2 size) {
    GameObject* go = GameObject::createUi(name, parent->transform());
    RectTransform* rt = go->rectTransform();
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({0, 0});
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(centre);
    return go;
}

// A screen background, a scroll list of 100 rows (row image, icon, label, button, its label: 500 nodes)
// and a target button in the last row, under a canvas group.
struct Scene {
    Engine engine{std::make_unique<HeadlessBackend>()};
    Vector2 target;
    int clicks = 0;
    int elements = 0;

    Scene() {
        Screen::setSize(1080, 1920);
        GameObject* root = GameObject::createUi("Canvas");
        root->addComponent<Canvas>();
        root->addComponent<CanvasScaler>();
        box(root, "Background", {540, 960}, {1080, 1920})->addComponent<Image>();
        GameObject* view = box(root, "View", {540, 960}, {1000, 1800});
        view->addComponent<Image>();
        view->addComponent<CanvasGroup>();
        auto* scroll = view->addComponent<ScrollRect>();
        GameObject* content = box(view, "Content", {500, 900}, {1000, 1800});
        scroll->setContent(content->rectTransform());
        Button* last = nullptr;
        for (int i = 0; i < 100; ++i) {
            float y = 1800 - 9 - 18.0f * static_cast<float>(i);
            GameObject* row = box(content, "Row" + std::to_string(i), {500, y}, {1000, 18});
            row->addComponent<Image>();
            box(row, "Icon", {10, 9}, {16, 16})->addComponent<Image>();
            box(row, "Label", {300, 9}, {400, 16})->addComponent<Text>()->setText("Row " + std::to_string(i));
            GameObject* b = box(row, "Buy", {900, 9}, {160, 16});
            b->addComponent<Image>();
            last = b->addComponent<Button>();
            last->onClick.addListener([this] { ++clicks; });
            box(b, "Price", {80, 8}, {150, 14})->addComponent<Text>()->setText("<color=#FFCC00>300</color>");
            elements += 5;
        }
        engine.step(1.0 / 120.0);
        target = RectTransformUtility::screenCenterOf(last->gameObject());
    }
};

void BM_UiPointerEvent(benchmark::State& state) {
    Scene scene;
    EventSystem* es = EventSystem::current();
    bool down = false;
    for (auto _ : state) {
        down = !down;
        es->processPointerEvent({down ? PointerEvent::Type::Down : PointerEvent::Type::Up, scene.target, 0});
    }
    // Every press and release pair over the button is a click.
    if (state.iterations() >= 2 && scene.clicks == 0) state.SkipWithError("the target button was never clicked");
    state.counters["elements"] = scene.elements;
    state.counters["clicks"] = scene.clicks;
}
BENCHMARK(BM_UiPointerEvent)->Unit(benchmark::kMicrosecond);

void BM_UiRaycast(benchmark::State& state) {
    Scene scene;
    EventSystem* es = EventSystem::current();
    for (auto _ : state) benchmark::DoNotOptimize(es->raycast(scene.target));
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);

struct Affine {  // x' = a x + c y + tx, y' = b x + d y + ty
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d, a * o.tx + c * o.ty + tx,
                b * o.tx + d * o.ty + ty};
    }
};

struct FlatTree {
    struct Node {
        int parent;
        Affine local;
        float w, h;  // a rect centred on the pivot
        bool target;
    };
    std::vector<Node> nodes;
    std::vector<Affine> world;

    int add(int parent, float x, float y, float w, float h, bool target) {
        Node n{parent, {}, w, h, target};
        n.local.tx = x;
        n.local.ty = y;
        nodes.push_back(n);
        return static_cast<int>(nodes.size()) - 1;
    }
    // The scene's shape: a background, the view, its content, and 100 rows of row, icon, label, button, price.
    FlatTree() {
        const int root = add(-1, 540, 960, 1080, 1920, false);
        add(root, 0, 0, 1080, 1920, true);
        const int view = add(root, 0, 0, 1000, 1800, true);
        const int content = add(view, 0, 0, 1000, 1800, false);
        for (int i = 0; i < 100; ++i) {
            const int row = add(content, 0, 900 - 9 - 18.0f * static_cast<float>(i), 1000, 18, true);
            add(row, -490, 0, 16, 16, true);
            add(row, -200, 0, 400, 16, true);
            const int buy = add(row, 400, 0, 160, 16, true);
            add(buy, 0, 0, 150, 14, true);
        }
        world.resize(nodes.size());
    }
    int raycast(float px, float py) {
        int hit = -1;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const Node& n = nodes[i];
            world[i] = n.parent < 0 ? n.local : world[static_cast<std::size_t>(n.parent)] * n.local;
            const Affine& m = world[i];
            const float det = m.a * m.d - m.b * m.c;
            if (det == 0) continue;
            const float dx = px - m.tx, dy = py - m.ty;
            const float lx = (m.d * dx - m.c * dy) / det, ly = (-m.b * dx + m.a * dy) / det;
            if (n.target && lx >= -n.w / 2 && lx <= n.w / 2 && ly >= -n.h / 2 && ly <= n.h / 2) hit = static_cast<int>(i);
        }
        return hit;
    }
};

void BM_UiRaycastFloor(benchmark::State& state) {
    FlatTree tree;
    const float px = 540 + 400, py = 960 + 900 - 9 - 18.0f * 99;  // the last row's button, as the scene aims
    for (auto _ : state) benchmark::DoNotOptimize(tree.raycast(px, py));
    if (tree.raycast(px, py) < 0) state.SkipWithError("the floor's ray hit nothing");
}
BENCHMARK(BM_UiRaycastFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
