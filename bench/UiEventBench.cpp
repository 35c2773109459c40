// UI event routing over a 500-element canvas: a press or a release, each with its raycast, handler
// look-up and button state change. Target: at most 50 us a pointer event.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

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

}  // namespace

BENCHMARK_MAIN();
