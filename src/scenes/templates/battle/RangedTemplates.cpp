// The templates of what ranged units and skills release: every shooter's basic bullet, the skill missiles
// that fly, and the skill objects of their own class (dash strikes, beams, interval blasts, curved missiles).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "src/battle/enemies/EnemyRoster.h"
#include "src/battle/enemies/SkillE101.h"
#include "src/battle/enemies/SkillE103.h"
#include "src/battle/enemies/SkillE1003.h"
#include "src/battle/enemies/SkillE1006.h"
#include "src/battle/enemies/SkillE1008.h"
#include "src/battle/enemies/SkillProjectile1002.h"
#include "src/battle/heroes/HeroRoster.h"
#include "src/battle/heroes/Skill45.h"
#include "src/battle/heroes/SkillDmgInterval.h"
#include "src/battle/heroes/SkillJorvik.h"
#include "src/battle/heroes/SkillProjectileCurve.h"
#include "src/battle/heroes/SkillZappy.h"
#include "src/battle/projectiles/SkillE106.h"
#include "src/battle/projectiles/CurveBullet.h"
#include "src/battle/projectiles/FlyStraightProjectile.h"
#include "src/battle/projectiles/ProjectilePooler.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/scenes/SceneKit.h"

namespace game::scenekit {
namespace {

// Every picture made through pictureChild takes this one order, so bullets, missiles and auras are
// not layered against each other by sorting order.
constexpr int kProjectileOrder = 110;
constexpr float kBulletRadius = 0.25f;
constexpr float kMissileRadius = 0.4f;
constexpr float kStrikeRadius = 0.9f;
// A radius of 0 is the special case: skillObject then makes no circle at all, which pure pictures
// and the beam rely on.
constexpr float kAuraRadius = 1.5f;

// The size matters only for the placeholder, which is square and named after the missing path; a
// loaded sprite keeps its own size.
std::shared_ptr<engine::Sprite> sprite(std::string_view path, float size) {
    if (auto s = engine::Resources::load<engine::Sprite>(path)) return s;
    return engine::Sprite::placeholder(std::string(path), {size, size});
}

// Joins the four parts in order into the template's key. Hero 14 registers skill 0 and skill 2, so
// the last part is what keeps its two objects apart. Basic bullets use skill 0 under "Projectile",
// which does not clash with skill 0 under "Explosion".
std::string path(std::string_view kind, const std::string& side, int id, int skillId) {
    return ResourcePaths::join(ResourcePaths::join(ResourcePaths::join(kind, side), std::to_string(id)), std::to_string(skillId));
}

// The picture on a child, so that an arc can lift it while the object flies straight.
engine::Transform* pictureChild(engine::GameObject* go, std::string_view picture, float size) {
    engine::GameObject* scaler = engine::GameObject::create("Scaler", go->transform());
    auto* renderer = scaler->addComponent<engine::SpriteRenderer>();
    renderer->setSprite(sprite(picture, size));
    renderer->setSortingOrder(kProjectileOrder);
    return scaler->transform();
}

// Adds the circle as a trigger and returns it, so that skillObject can hand it on as the damage
// area.
engine::CircleCollider2D* area(engine::GameObject* go, float radius) {
    auto* circle = go->addComponent<engine::CircleCollider2D>();
    circle->setRadius(radius);
    circle->setIsTrigger(true);
    return circle;
}

// Works for a bullet class with a scaler field that takes the child's transform. The circle sits
// on the root and the picture on the child, so moving or scaling the child leaves the hit area
// where it is.
template <class Bullet>
engine::GameObject* bullet(std::string_view picture) {
    engine::GameObject* go = engine::GameObject::create("Bullet");
    engine::Transform* scaler = pictureChild(go, picture, 48);
    area(go, kBulletRadius);
    go->addComponent<Bullet>()->scaler = scaler;
    return go;
}

// A skill object of class Object with its picture and damage area; configure sets its flags.
template <class Object>
engine::GameObject* skillObject(std::string_view picture, float size, float radius,
                                const std::function<void(Object*)>& configure) {
    // The scaler and the collider are set before configure runs, so configure sees a wired object
    // and may replace either of them, as hero 45 does with its beam.
    engine::GameObject* go = engine::GameObject::create("SkillObject");
    engine::Transform* scaler = pictureChild(go, picture, size);
    auto* object = go->addComponent<Object>();
    object->scaler = scaler;
    // With radius 0 the object gets no circle and colliderTrigger is null, unless configure sets
    // another collider.
    object->colliderTrigger = radius > 0 ? area(go, radius) : nullptr;
    if (configure) configure(object);
    return go;
}

// Registers a flying skill object under "Explosion". The key is worked out now, while the builder
// runs later and so keeps its own copies of the picture path and of extra.
template <class Object = SkillExplosion>
void addMissile(const std::string& side, int id, int skillId, std::string_view picture,
                std::function<void(Object*)> extra = {}) {
    const std::string at = path("Explosion", side, id, skillId);
    // The builder outlives this call, and a captured string_view could be left pointing at freed
    // text.
    const std::string pic(picture);
    engine::Templates::add(at, [pic, extra] {
        return skillObject<Object>(pic, 80, kMissileRadius, [extra](Object* o) {
            // Set before extra runs, so every missile flies straight by default and extra has the
            // last word.
            o->flyStraight = true;
            if (extra) extra(o);
        });
    });
}

// The counterpart of addMissile for objects that do not get flyStraight: the caller picks the
// radius, and configure goes to skillObject unchanged.
template <class Object>
void addSkillObject(const std::string& side, int id, int skillId, std::string_view picture, float radius,
                    std::function<void(Object*)> configure = {}) {
    const std::string pic(picture);
    engine::Templates::add(path("Explosion", side, id, skillId), [pic, radius, configure] {
        return skillObject<Object>(pic, 160, radius, configure);
    });
}

// Basic bullets come from walking the hero list here and now, so a hero added to the list
// afterwards gets none. The skill objects below use fixed ids and are registered whether or not
// the list holds those heroes.
void registerHeroObjects() {
    const std::string hero = ProjectilePooler::heroSideName();
    const char* missile = "battle/missiles/hero";
    const char* aura = "battle/auras/hero";
    for (const HeroAsset& asset : PersistenceAsset::instance().listHero) {
        const int id = asset.id;
        // What a hero shoots follows its profession.
        if (!HeroRoster::shoots(asset)) continue;
        // Luminar heroes get the curved bullet and every other shooting profession the straight
        // one; both share the same picture and radius.
        if (asset.profession == Profession::Luminar)
            engine::Templates::add(path("Projectile", hero, id, 0), [] { return bullet<CurveBullet>("battle/bullets/hero"); });
        else
            engine::Templates::add(path("Projectile", hero, id, 0), [] { return bullet<FlyStraightProjectile>("battle/bullets/hero"); });
    }
    // Skill objects placed on heroes: auras whose area may catch enemies standing close.
    for (int id : {23, 34, 44, 46})
        addSkillObject<SkillExplosion>(hero, id, 0, aura, kAuraRadius, [](SkillExplosion* o) { o->maxPenetration = true; });
    // Goes through addMissile, so flyStraight is true here too, next to whatever
    // SkillProjectileCurve does itself.
    addMissile<SkillProjectileCurve>(hero, 25, 0, missile, [](SkillProjectileCurve* o) { o->maxPenetration = true; });
    for (int id : {4, 11}) addMissile<SkillExplosion>(hero, id, 0, missile);
    addMissile<SkillZappy>(hero, 14, 0, missile);
    // Radius 0 leaves this second object of hero 14 without a damage circle; its skill 0 is the
    // missile above.
    addSkillObject<SkillExplosion>(hero, 14, 2, aura, 0);
    // Chocota's missile pierces everything five units ahead.
    addMissile<SkillExplosion>(hero, 2, 1, missile, [](SkillExplosion* o) { o->maxPenetration = true; });
    addMissile<SkillJorvik>(hero, 7, 1, missile);
    // Radius 0 keeps skillObject from adding a circle, because the damage area here is the box
    // built in configure.
    addSkillObject<Skill45>(hero, 45, 1, missile, 0, [](Skill45* o) {
        auto* beam = o->gameObject()->addComponent<engine::BoxCollider2D>();
        // A box 6 long centred 3 ahead covers x from 0 to 6 and y from -0.3 to 0.3, so the beam
        // starts at the object's own origin and reaches one way only.
        beam->setSize({6, 0.6f});
        beam->setOffset({3, 0});
        beam->setIsTrigger(true);
        // Replaces the null that skillObject stored for radius 0; without this line the box would
        // exist but the skill would hold no collider.
        o->colliderTrigger = beam;
        o->followingCharacter = true;
        o->maxPenetration = true;
        o->dmgIntervalCount = 2;
        o->damageInterval = 0.3f;
    });
    addSkillObject<SkillDmgInterval>(hero, 13, 1, aura, kAuraRadius, [](SkillDmgInterval* o) {
        o->maxPenetration = true;
        o->dmgIntervalCount = 2;
        o->damageInterval = 0.4f;
    });
}

// Mirrors the hero side, but the ranged test goes by id alone, and every ranged enemy shoots the
// same straight bullet.
void registerEnemyObjects() {
    const std::string enemy = ProjectilePooler::enemySideName();
    const char* missile = "battle/missiles/enemy";
    const char* aura = "battle/auras/enemy";
    for (const EnemyAsset& asset : PersistenceAsset::instance().listEnemy)
        if (EnemyRoster::isRanged(asset.id))
            engine::Templates::add(path("Projectile", enemy, asset.id, 0),
                                   [] { return bullet<FlyStraightProjectile>("battle/bullets/enemy"); });
    addSkillObject<SkillE101>(enemy, 101, 0, aura, kStrikeRadius);
    addSkillObject<SkillE103>(enemy, 103, 0, aura, kStrikeRadius);
    // For 1008 this is skill 0; its aura further down is skill 1, so the two keys differ.
    for (int id : {102, 104, 1008}) addMissile<SkillExplosion>(enemy, id, 0, missile);
    addMissile<SkillE106>(enemy, 106, 0, missile);
    addMissile<SkillExplosion>(enemy, 105, 1, missile);
    addMissile<SkillProjectile1002>(enemy, 1002, 0, missile, [](SkillProjectile1002* o) { o->explodeOnHit = true; });
    // Shares enemy 1002 with the missile above but sits under skill 2, with the wide aura radius
    // and no flight.
    addSkillObject<SkillExplosion>(enemy, 1002, 2, aura, kAuraRadius, [](SkillExplosion* o) { o->maxPenetration = true; });
    addSkillObject<SkillE1003>(enemy, 1003, 1, aura, kAuraRadius, [](SkillE1003* o) { o->maxPenetration = true; });
    addSkillObject<SkillE1006>(enemy, 1006, 1, aura, kAuraRadius, [](SkillE1006* o) { o->maxPenetration = true; });
    // The dash's mark where the boss started: a picture only.
    addSkillObject<SkillExplosion>(enemy, 1007, 0, aura, 0);
    // Of the enemy objects here, only this one sets an interval count and length: 3 and 0.3,
    // against 2 and 0.4 for hero 13.
    addSkillObject<SkillE1008>(enemy, 1008, 1, aura, kAuraRadius, [](SkillE1008* o) {
        o->maxPenetration = true;
        o->dmgIntervalCount = 3;
        o->damageInterval = 0.3f;
    });
}

}  // namespace

// The one entry point of these templates. Both hero and enemy lists are read during this call, so
// they must be filled before it.
void registerRangedTemplates() {
    registerHeroObjects();
    registerEnemyObjects();
}

}  // namespace game::scenekit
