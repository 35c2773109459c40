/*
 * Sets up three scenes for looking at the run's status displays. Two of them build the full
 * game-play scene and add a RunStatusViewer, which counts frame time in update() and then calls
 * show() once to trigger the display named by its view string. The third needs no viewer:
 * buildBars creates a camera, three rows of bars and a mirror line while the scene is built, and
 * nothing here changes them afterwards.
 */
#include "src/scenes/demos/RunStatusViewer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "src/battle/hud/HpBarNc.h"
#include "src/battle/hud/HpBarNcUpdate.h"
#include "src/battle/presentation/MetaShowVfxReward.h"
#include "src/battle/presentation/MetaVfxIngameCurrency.h"
#include "src/battle/presentation/MetaWaveBonus.h"
#include "src/battle/presentation/MirrorLine.h"
#include "src/core/events/EventPayloads.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/scenes/SceneKit.h"
#include "src/ui/popups/MetaPopupQueueIngame.h"

namespace game {
namespace {

// Base of the drawing order: backs use 300, the first fill 301 and the gold fill 302, so each
// layer covers the one before it.
constexpr int kBarOrder = 300;

// Makes a plain rectangle from the white sprite. Sliced mode lets setSize give its width and
// height directly, with the transform's scale left alone. The renderer is returned so that the
// caller can hand it to a bar component as its fill.
engine::SpriteRenderer* slicedFill(engine::Transform* parent, const std::string& name, engine::Vector2 size, engine::Color color,
                                   float left, int order) {
    engine::GameObject* go = engine::GameObject::create(name, parent);
    go->transform()->setLocalPosition({left, 0, 0});
    auto* sprite = go->addComponent<engine::SpriteRenderer>();
    sprite->setSprite(engine::Sprite::white());
    sprite->setDrawMode(engine::SpriteDrawMode::Sliced);
    sprite->setSize(size);
    sprite->setColor(color);
    sprite->setSortingOrder(order);
    return sprite;
}

// The bars are drawn from their centre, so a share shows as a shorter bar about the same centre.
void buildBars() {
    engine::GameObject* camera = engine::GameObject::create("Main Camera");
    camera->transform()->setPosition({0, 0, -10});
    auto* cam = camera->addComponent<engine::Camera>();
    cam->setOrthographic(true);
    cam->setOrthographicSize(9.6f);
    cam->setBackgroundColor({0.10f, 0.14f, 0.20f, 1});
    struct Row {
        float y;
        float gold;
        float energy;
    } const rows[] = {{4, 0.75f, 0.4f}, {2.5f, -0.5f, 2}, {1, 1, 0.1f}};
    for (const Row& r : rows) {
        engine::GameObject* go = engine::GameObject::create("HpBarNc");
        go->transform()->setPosition({-2.6f, r.y, 0});
        slicedFill(go->transform(), "Back", {4, 0.4f}, {0.08f, 0.08f, 0.1f, 1}, 0, kBarOrder);
        auto* single = go->addComponent<HpBarNc>();
        // The same 4 as the width of the back and of the fill. Change the three together, or a
        // full bar no longer matches its back.
        single->maxWidth = 4;
        single->barFill = slicedFill(go->transform(), "Fill", {4, 0.4f}, {0.3f, 0.85f, 0.35f, 1}, 0, kBarOrder + 1);
        // Called after the width and the fill are in place, since it is called once and nothing
        // here repeats it.
        single->setValue(r.gold);
        engine::GameObject* pairObject = engine::GameObject::create("HpBarNcUpdate");
        pairObject->transform()->setPosition({2.6f, r.y, 0});
        slicedFill(pairObject->transform(), "Back", {4, 0.4f}, {0.08f, 0.08f, 0.1f, 1}, 0, kBarOrder);
        auto* pair = pairObject->addComponent<HpBarNcUpdate>();
        pair->maxWidth = 4;
        pair->barFilEnergy = slicedFill(pairObject->transform(), "Energy", {4, 0.4f}, {0.35f, 0.65f, 1, 1}, 0, kBarOrder + 1);
        // Both fills share one centre, and gold is drawn on top. At 0.25 high against 0.4 it
        // leaves a 0.075 strip of energy visible above and below, so the two values can be told
        // apart.
        pair->barFillGold = slicedFill(pairObject->transform(), "Gold", {4, 0.25f}, {1, 0.8f, 0.2f, 1}, 0, kBarOrder + 2);
        pair->setValue(r.gold, r.energy);
    }
    engine::GameObject* line = engine::GameObject::create("MirrorLine");
    auto* renderer = line->addComponent<engine::LineRenderer>();
    renderer->setWidth(0.2f);
    renderer->setColor({0.6f, 0.9f, 1, 1});
    renderer->setSortingOrder(kBarOrder);
    auto* mirror = line->addComponent<MirrorLine>();
    mirror->line = renderer;
    mirror->offset = 0.5f;
    mirror->show({-3, -3, 0}, {3, -1, 0});
}

}  // namespace

void RunStatusViewer::update() {
    if (shown_) return;
    waited_ += engine::Time::deltaTime();
    if (waited_ < kShowAfterSeconds) return;
    // Set before the call, so show() runs once for each viewer. With a wait of 1.5 seconds, a
    // frame that takes the sum from 1.49 to 1.51 is the one that shows.
    shown_ = true;
    show();
}

// Acts on the view name after clearing the popup; a name that matches neither branch leaves just
// the cleared screen.
void RunStatusViewer::show() {
    // The run opens with its hero pick; the viewer looks past it.
    if (MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance()) queue->closeCurrentPopupAndClear();
    if (view == "WaveBonus") {
        const auto& bonuses = PersistenceAsset::instance().listWaveBonus;
        // The event carries pointers into the asset's own list, which is why bonuses is a
        // reference: pointers into a local copy would dangle once this function returns. A list
        // shorter than two triggers fewer events, and an empty one none.
        for (std::size_t i = 0; i < bonuses.size() && i < 2; ++i) OnBonusAssetAddedEvent::trigger(&bonuses[i]);
        if (MetaWaveBonus* history = MetaWaveBonus::instance()) history->onClickButtonWaveBonus();
    }
    if (view == "Coins") {
        // From the middle of the board, where a tile pays.
        engine::GameObject* hud = engine::GameObject::find("Hud");
        // Without a "Hud" object the effects start from the zero vector instead of being left out.
        const engine::Vector3 centre = hud ? hud->transform()->position() : engine::Vector3{};
        if (MetaShowVfxReward* rewards = MetaShowVfxReward::instance())
            rewards->showReward(TypeReward::Coin, 120, centre, {}, nullptr);
        if (MetaVfxIngameCurrency* currency = MetaVfxIngameCurrency::instance())
            currency->updateDiamondUi({centre.x + 200, centre.y - 300, 0}, 5, nullptr, "+");
    }
}

void registerRunStatusViewers() {
    for (const char* view : {"WaveBonus", "Coins"})
        engine::SceneManager::registerScene(std::string("RunStatus.") + view, [name = std::string(view)](engine::Scene& scene) {
            scenekit::buildGamePlay(scene);
            engine::GameObject::create("RunStatusViewer")->addComponent<RunStatusViewer>()->view = name;
        });
    engine::SceneManager::registerScene("RunStatus.Bars", [](engine::Scene&) { buildBars(); });
}

}  // namespace game
