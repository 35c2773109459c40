// The battle's templates: a battle unit for every hero and enemy of the design data (its figure and
// picture, body and range areas, bars and points), and the skill blasts of their skills.
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "src/battle/enemies/Enemy.h"
#include "src/battle/enemies/EnemyRoster.h"
#include "src/battle/heroes/HeroBattleToon.h"
#include "src/battle/heroes/HeroRoster.h"
#include "src/battle/projectiles/ProjectilePooler.h"
#include "src/battle/projectiles/SkillExplosion.h"
#include "src/battle/units/FigureTint.h"
#include "src/board/run/ProgressBarContainer.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/scenes/SceneKit.h"

namespace game::scenekit {
namespace {

// The identifier of the units' animation data, not a text.
constexpr const char* kUnitFigure = "battle_unit";
constexpr float kPixelsPerUnit = 100;
// A common figure is broader than the party line's spacing; the battle's spacing keeps neighbours apart.
constexpr float kPictureScale = 0.875f;
// Figures are drawn larger than the breadth the spacing keeps between them, so that a unit reads at the
// window's size; the spacing, and with it where units stand and whom they reach, stays as it was.
constexpr float kDrawnGrowth = 1.35f;
constexpr float kBarHeight = 0.1f;
constexpr float kBarGap = 0.08f;
constexpr int kBarOrder = 200;
constexpr float kBlastRadius = 1.5f;
constexpr float kBlastDelay = 0.1f;

std::shared_ptr<engine::Sprite> picture(std::string_view path, float size) {
    if (auto sprite = engine::Resources::load<engine::Sprite>(path)) return sprite;
    return engine::Sprite::placeholder(std::string(path), {size, size});
}

ProgressBarNonCanvasSliced* bar(engine::Transform* parent, const std::string& name, float y, float width,
                                engine::Color color) {
    auto sliced = [width](engine::GameObject* go, engine::Color c, int order) {
        auto* sprite = go->addComponent<engine::SpriteRenderer>();
        sprite->setSprite(engine::Sprite::white());
        sprite->setDrawMode(engine::SpriteDrawMode::Sliced);
        sprite->setSize({width, kBarHeight});
        sprite->setColor(c);
        sprite->setSortingOrder(order);
        return sprite;
    };
    engine::GameObject* go = engine::GameObject::create(name, parent);
    go->transform()->setLocalPosition({0, y, 0});
    auto* progress = go->addComponent<ProgressBarNonCanvasSliced>();
    progress->background = sliced(engine::GameObject::create(name + "Back", go->transform()), {0.1f, 0.1f, 0.12f, 0.8f}, kBarOrder);
    progress->fill = sliced(engine::GameObject::create(name + "Fill", go->transform()), color, kBarOrder + 1);
    progress->setWidth(width);
    progress->setValue(1);
    return progress;
}

// A unit's object: the unit class on the root with its body area tagged with its side's name.
engine::GameObject* buildUnit(const std::string& name, const std::string& picturePath, bool enemy, std::size_t skills,
                              float pictureSize, const std::function<Character*(engine::GameObject*)>& addUnit) {
    engine::GameObject* go = engine::GameObject::create(name);
    go->setTag(enemy ? ProjectilePooler::enemySideName() : ProjectilePooler::heroSideName());
    auto* body = go->addComponent<engine::BoxCollider2D>();
    body->setSize({0.8f, 1.0f});
    body->setOffset({0, 0.5f});

    // The drawn figure stands on the unit's point; its bars and effect markers sit on top of it.
    const float breadth = kPictureScale * pictureSize / kPixelsPerUnit;
    const float drawn = breadth * kDrawnGrowth;
    engine::GameObject* figure = engine::GameObject::create("Figure", go->transform());
    figure->transform()->setLocalPosition({0, drawn / 2, 0});
    auto* skeleton = figure->addComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = kUnitFigure;
    // The figure keeps the time and the events; the picture is what is seen.
    auto hidden = std::make_shared<engine::Material>();
    hidden->setColor(engine::Color{1, 1, 1, 0});
    skeleton->setSharedMaterial(hidden);
    // The picture sits under the figure, so that turning the figure (its x scale) keeps the picture's size.
    engine::GameObject* picturePart = engine::GameObject::create("Picture", figure->transform());
    picturePart->transform()->setLocalScale({kPictureScale * kDrawnGrowth, kPictureScale * kDrawnGrowth, 1});
    auto* sprite = picturePart->addComponent<engine::SpriteRenderer>();
    sprite->setSprite(picture(picturePath, pictureSize));
    auto* model = figure->addComponent<CharacterSpineModel>();
    model->skeletonAnimation = skeleton;
    model->flipXTransform = figure->transform();
    // Enemy pictures are drawn facing left.
    model->initFaceDirection = enemy ? FaceDirection::Left : FaceDirection::Right;
    model->animIdle = {"idle", 1};
    model->animMove = {"move", 1};
    model->animAttack = {"attack", 1};
    model->animAttack2 = {"attack", 1};
    model->animHitting = {"hit", 1};
    model->animDie = {"die", 1};
    model->animStun = {"stun", 1};
    model->animKnockback = {"knockback", 1};
    model->animWin = {"win", 1};
    model->animPreview = {"idle", 1};
    model->animTornado = {"tornado", 1};
    for (std::size_t i = 0; i < std::max<std::size_t>(skills, 1); ++i) model->listAnimSkill.push_back({"skill", 1});
    auto* tint = figure->addComponent<FigureTint>();
    tint->model = model;
    tint->picture = sprite;

    engine::GameObject* center = engine::GameObject::create("CenterPoint", go->transform());
    // The game's points, where shots leave and land, stay where the hit areas have them.
    center->transform()->setLocalPosition({0, 0.5f, 0});
    engine::GameObject* spawn = engine::GameObject::create("SpawnPoint", go->transform());
    spawn->transform()->setLocalPosition({enemy ? -0.4f : 0.4f, 0.5f, 0});
    engine::GameObject* effects = engine::GameObject::create("Effects", go->transform());
    effects->transform()->setLocalPosition({0, drawn, 0});

    engine::GameObject* range = engine::GameObject::create("AttackRange", go->transform());
    range->transform()->setLocalPosition({0, 0.5f, 0});
    auto* area = range->addComponent<engine::CircleCollider2D>();
    area->setRadius(1);
    area->setIsTrigger(true);
    auto* listener = range->addComponent<ColliderTrigger2DListener>();

    engine::GameObject* bars = engine::GameObject::create("Bars", go->transform());
    bars->transform()->setLocalPosition({0, drawn + kBarGap + kBarHeight * 1.5f, 0});
    auto* container = bars->addComponent<ProgressBarContainer>();
    container->hpBar = bar(bars->transform(), "Hp", 0, drawn,
                           enemy ? engine::Color{0.9f, 0.25f, 0.2f, 1} : engine::Color{0.3f, 0.85f, 0.35f, 1});
    container->cdBar = bar(bars->transform(), "Cd", -kBarHeight * 1.5f, drawn, {0.35f, 0.65f, 1, 1});

    Character* unit = addUnit(go);
    unit->spineAnimation = model;
    unit->centerPoint = center->transform();
    unit->spawnPoint = spawn->transform();
    unit->effectBehaviourContainer = effects->transform();
    unit->progressBar = container;
    unit->attackRangeCollider = listener;
    unit->figureBreadth = breadth;
    unit->drawnBreadth = drawn;
    return go;
}

// A skill's blast at its target point: one damage window over everyone of the other side inside it.
engine::GameObject* buildBlast(const std::string& picturePath) {
    engine::GameObject* go = engine::GameObject::create("SkillExplosion");
    auto* sprite = go->addComponent<engine::SpriteRenderer>();
    sprite->setSprite(picture(picturePath, 160));
    sprite->setSortingOrder(100);
    auto* area = go->addComponent<engine::CircleCollider2D>();
    area->setRadius(kBlastRadius);
    area->setIsTrigger(true);
    auto* blast = go->addComponent<SkillExplosion>();
    blast->maxPenetration = true;
    blast->colliderTrigger = area;
    blast->collisionDelayOffset = kBlastDelay;
    return go;
}

void addBlasts(const std::string& side, int id, std::size_t skills, const std::string& picturePath) {
    for (std::size_t k = 1; k <= skills; ++k)
        engine::Templates::add(
            ResourcePaths::join(ResourcePaths::join(ResourcePaths::join("Explosion", side), std::to_string(id)), std::to_string(k)),
            [picturePath] { return buildBlast(picturePath); });
}

}  // namespace

void registerBattleTemplates() {
    const PersistenceAsset& data = PersistenceAsset::instance();
    for (const HeroAsset& hero : data.listHero) {
        const int id = hero.id;
        const std::size_t skills = hero.listSkill.size();
        const std::string path = ResourcePaths::join(ResourcePaths::kBattleHeroes, std::to_string(id));
        engine::Templates::add(path, [hero, id, skills, path] {
            return buildUnit("Hero" + std::to_string(id), path, false, skills, 96,
                             [&hero](engine::GameObject* go) -> Character* { return HeroRoster::addUnit(go, hero); });
        });
        addBlasts(ProjectilePooler::heroSideName(), id, skills, "battle/blasts/hero");
    }
    for (const EnemyAsset& enemy : data.listEnemy) {
        const int id = enemy.id;
        const std::size_t skills = enemy.listSkill.size();
        const std::string path = ResourcePaths::join(ResourcePaths::kBattleEnemies, std::to_string(id));
        const float size = id > 1000 ? 160.0f : id > 100 ? 112.0f : 96.0f;
        engine::Templates::add(path, [id, skills, path, size] {
            return buildUnit("Enemy" + std::to_string(id), path, true, skills, size,
                             [id](engine::GameObject* go) -> Character* { return EnemyRoster::addUnit(go, id); });
        });
        addBlasts(ProjectilePooler::enemySideName(), id, skills, "battle/blasts/enemy");
    }
    registerRangedTemplates();
}

}  // namespace game::scenekit
