// "SceneBattle" and "SceneBattleDungeon": loaded on top of the board (or the dungeon screen), with their
// camera and ground, the battle controller and its enemy and projectile pools, and the battle canvas with
// the head-up display: the two sides' health bars, the timer, and the dungeon labels.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "src/battle/GcBattle.h"
#include "src/battle/core/EnemyManager.h"
#include "src/battle/hud/UiBattle.h"
#include "src/battle/projectiles/ProjectilePooler.h"
#include "src/scenes/SceneKit.h"
#include "src/board/run/SceneTransition.h"
#include "src/ui/popups/CanvasLocalBattle.h"

namespace game::scenekit {
namespace {

constexpr engine::Color kBattleSky{0.16f, 0.22f, 0.30f, 1};
// Where the two sides meet: the heroes' holder on the left, the enemies' on the right, on one ground line.
constexpr engine::Vector3 kHeroes{-3.8f, -3.2f, 0};
constexpr engine::Vector3 kEnemies{0, -2.9f, 0};
constexpr float kGroundY = -3.4f;
// Close enough to read the figures, wide enough for a shooter at the back and what it shoots at; raised so
// that the line the enemies come in on (35% up the screen) stays where the sides meet.
constexpr float kCameraSize = 8.0f;
constexpr float kEnemyLineY = -2.88f;
constexpr float kCameraY = kEnemyLineY + 0.3f * kCameraSize;

engine::Camera* buildCamera() {
    engine::GameObject* go = engine::GameObject::create("BattleCamera");
    go->transform()->setPosition({0, kCameraY, -10});
    auto* camera = go->addComponent<engine::Camera>();
    camera->setOrthographic(true);
    camera->setOrthographicSize(kCameraSize);
    camera->setBackgroundColor(kBattleSky);
    // Drawn over the board's camera, whose scene stays loaded below.
    camera->setDepth(1);
    return camera;
}

void buildGround() {
    engine::GameObject* go = engine::GameObject::create("Ground");
    go->transform()->setPosition({0, kGroundY, 0});
    auto* sprite = go->addComponent<engine::SpriteRenderer>();
    std::shared_ptr<engine::Sprite> ground = engine::Resources::load<engine::Sprite>("battle/ground");
    sprite->setSprite(ground ? ground : engine::Sprite::white());
    sprite->setDrawMode(engine::SpriteDrawMode::Sliced);
    sprite->setSize({12, 4});
    sprite->setSortingOrder(-100);
}

engine::Slider* sideBar(engine::Transform* parent, const std::string& name, engine::Vector2 centre, engine::Color color) {
    engine::GameObject* go = uiBox(parent, name, centre, {440, 44});
    engine::Slider* slider = addValueBar(go, {0.08f, 0.08f, 0.1f, 0.85f}, color);
    slider->setValueWithoutNotify(1);
    return slider;
}

engine::Text* hudText(engine::Transform* parent, const std::string& name, engine::Vector2 centre, int size) {
    return addText(uiBox(parent, name, centre, {440, 70}), "", size);
}

void buildHud(engine::Camera* camera) {
    engine::GameObject* go = screenCanvas("CanvasLocalBattle", 5);
    auto* canvas = go->getComponent<engine::Canvas>();
    canvas->setWorldCamera(camera);
    auto* local = go->addComponent<CanvasLocalBattle>();
    local->canvas = canvas;
    engine::GameObject* hudObject = engine::GameObject::createUi("UiBattle", go->transform());
    hudObject->rectTransform()->stretchToParent();
    auto* ui = hudObject->addComponent<UiBattle>();
    engine::Transform* t = hudObject->transform();
    ui->barHero = sideBar(t, "BarHero", {260, 1800}, {0.3f, 0.85f, 0.35f, 1});
    ui->barEnemy = sideBar(t, "BarEnemy", {820, 1800}, {0.9f, 0.25f, 0.2f, 1});
    ui->textHpHero = hudText(t, "TextHpHero", {260, 1740}, 36);
    ui->textHpEnemy = hudText(t, "TextHpEnemy", {820, 1740}, 36);
    ui->textDuration = hudText(t, "TextDuration", {540, 1800}, 56);
    // What the numbers count: each side's health, its caption on the outer side of its line, and the time left
    // under the timer.
    addText(uiBox(t, "CaptionHpHero", {150, 1740}, {120, 70}), text("battle.hud.hp"), 32);
    addText(uiBox(t, "CaptionHpEnemy", {930, 1740}, {120, 70}), text("battle.hud.hp"), 32);
    addText(uiBox(t, "CaptionDuration", {540, 1745}, {120, 50}), text("battle.hud.time"), 28);
    engine::GameObject* levelFrame = uiBox(t, "FrameLevel", {540, 1660}, {360, 70});
    ui->frameLevel = levelFrame;
    ui->textLevel = addText(levelFrame, "", 40);
    engine::GameObject* deadFrame = uiBox(t, "FrameNumberDeadEnemies", {540, 1660}, {360, 70});
    ui->frameNumberDeadEnemies = deadFrame;
    ui->textNumberDeadEnemies = addText(deadFrame, "", 40);
    local->uiBattle = hudObject;
    local->uiBattleCard = buildBattleCards(go->transform());
}

void buildBattle(engine::Scene&) {
    engine::Camera* camera = buildCamera();
    buildGround();
    engine::GameObject* controller = engine::GameObject::create("GcBattle");
    controller->setActive(false);
    auto* battle = controller->addComponent<GcBattle>();
    engine::GameObject* heroes = engine::GameObject::create("HeroContainer", controller->transform());
    heroes->transform()->setPosition(kHeroes);
    engine::GameObject* enemies = engine::GameObject::create("EnemyContainer", controller->transform());
    enemies->transform()->setPosition(kEnemies);
    battle->heroContainer = heroes->transform();
    battle->enemyContainer = enemies->transform();
    controller->addComponent<EnemyManager>();
    engine::GameObject::create("ProjectilePooler")->addComponent<ProjectilePooler>();
    buildHud(camera);
    buildBattlePresentation(camera);
    controller->setActive(true);
    // In the game the battle opens over the board's run; over the dungeon screen, or opened alone, it
    // brings a run of its own.
    buildDungeonRun();
}

}  // namespace

void registerBattleScenes() {
    engine::SceneManager::registerScene(SceneTransition::SCENE_BATTLE, buildBattle);
    engine::SceneManager::registerScene(SceneTransition::SCENE_BATTLE_DUNGEON, buildBattle);
    registerBattleTemplates();
    registerBattlePresentationTemplates();
}

}  // namespace game::scenekit
