/*
 * Answers buff queries by adding the player's own holder and the magic cards' holder at each key.
 */
#include "src/board/run/Player.h"

namespace game {

BuffValue Player::sum(const std::string& key) const {
    return mPlayerBuff.getBuffValue(key) + mMagicCardBuff.getBuffValue(key);
}

BuffValue Player::getBuffValue(EntityType entity, StatType stat) const { return sum(buffKey(entity, stat)); }

BuffValue Player::getHeroBuff(StatType stat, Elemental elemental, Profession profession) const {
    // Three keys in two holders make six lookups, with the bare stat counted once.
    return sum(buffKey(EntityType::Hero, stat)) + sum(buffKey(EntityType::Hero, stat, elemental)) +
           sum(buffKey(EntityType::Hero, stat, profession));
}

}  // namespace game
