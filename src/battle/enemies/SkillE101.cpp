/*
 * Adds a camera shake, a sound and the isDmg flag to a blast's hits; the flag stays set from a hit
 * until the next setData clears it.
 */
#include "src/battle/enemies/SkillE101.h"

#include "src/board/tables/CameraShakeHelper.h"
#include "src/ui/audio/SoundManager.h"

namespace game {

void SkillE101::setData(Character* character, engine::Vector3 targetPosition) {
    SkillExplosion::setData(character, targetPosition);
    isDmg = false;
}

void SkillE101::applyHit(Character* target, DamageInfo damageInfo) {
    SkillExplosion::applyHit(target, damageInfo);
    CameraShakeHelper::shake(nullptr, 0.3f, 0.5f, 30, 180, true);
    isDmg = true;
    if (SoundManager* sound = SoundManager::instance()) sound->playClip(soundDmg);
}

}  // namespace game
