#include "src/battle/projectiles/CharacterProjectileModel.h"

#include <cmath>

#include "src/battle/projectiles/ProjectilePooler.h"
#include "src/battle/units/Character.h"
#include "src/board/run/GameHelper.h"
#include "src/board/run/GcQuorl.h"

namespace game {

Character* CharacterProjectileModel::character() const { return character_.get(); }

void CharacterProjectileModel::setData(Character* character, engine::Vector3 targetPosition) {
    character_ = character;
    targetPosition_ = targetPosition;
    projectileSpeed_ = kDefaultSpeed;
    lifeTime_ = kDefaultLifetime;
    movementDirection_ = getDirectionToTarget();
}

engine::Vector3 CharacterProjectileModel::getDirectionToTarget() const {
    const Character* shooter = character_.get();
    if (!shooter) return {};
    const engine::Transform* origin = shooter->spawnPoint ? shooter->spawnPoint : shooter->centerPoint;
    const engine::Vector3 from = origin ? origin->position() : shooter->transform()->position();
    const engine::Vector3 v{targetPosition_.x - from.x, targetPosition_.y - from.y, targetPosition_.z - from.z};
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length > 0.00001f ? v * (1 / length) : engine::Vector3{};
}

void CharacterProjectileModel::onEnable() {
    if (GcQuorl* quorl = GcQuorl::instance()) {
        engine::Ref<CharacterProjectileModel> self(this);
        frameListener_ = quorl->onGameFrame().add([self] {
            if (self) self->onFrame();
        });
    }
}

void CharacterProjectileModel::onDisable() {
    if (GcQuorl* quorl = GcQuorl::instance()) quorl->onGameFrame().remove(frameListener_);
    frameListener_ = 0;
}

void CharacterProjectileModel::onFrame() {
    if (lifeTime_ > 0) lifeTime_ -= GameHelper::deltaTimeGetter()();
    if (lifeTime_ <= 0) returnToPool();
}

void CharacterProjectileModel::returnToPool() {
    if (const Character* shooter = character_.get(); shooter && shooter->centerPoint)
        transform()->setPosition(shooter->centerPoint->position());
    lifeTime_ = 0;
    gameObject()->setActive(false);
    if (ProjectilePooler* pooler = ProjectilePooler::instance()) pooler->pushBullet(this);
}

}  // namespace game
