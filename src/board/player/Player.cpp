#include "src/board/player/Player.h"

#include <algorithm>

#include "engine/storage/PlayerPrefs.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/data/design/CardAssets.h"

namespace game {

namespace {
// Part of the saved format.
constexpr const char* kFirstGameKey = "Player_PlayedFirstGame";
}  // namespace

void Player::updateCoin(int amount, bool notify) {
    coin_ = std::max(0, coin_ + amount);
    if (notify) EventManager::TriggerEvent(UpdateUiIngameCoinEvent{});
}

const MagicCardBuffEntry* Player::getMagicCard(MagicCardId id) const {
    for (const MagicCardBuffEntry& entry : listMagicCard)
        if (entry.magicCardAsset && entry.magicCardAsset->cardId == id) return &entry;
    return nullptr;
}

float Player::getMagicCardFirstValue(MagicCardId id) const {
    const MagicCardBuffEntry* entry = getMagicCard(id);
    if (!entry || entry->magicCardAsset->valueIncrement.listValue.empty()) return 0;
    return entry->magicCardAsset->valueIncrement.listValue[0].getValue(entry->starCount);
}

RHero* Player::addHero(const HeroAsset* heroAsset, int star) {
    listHero.push_back(std::make_unique<RHero>(heroAsset, this, star));
    return listHero.back().get();
}

void Player::onRemoveHero(RHero* hero) {
    auto it = std::find_if(listHero.begin(), listHero.end(), [hero](const auto& h) { return h.get() == hero; });
    if (it == listHero.end()) return;
    std::unique_ptr<RHero> removed = std::move(*it);
    listHero.erase(it);
    OnRemoveHero::trigger(removed.get());
}

void Player::updateListHero(const std::vector<RHero*>& newListHero) {
    std::vector<RHero*> old;
    for (const auto& hero : listHero) old.push_back(hero.get());
    for (auto it = old.rbegin(); it != old.rend(); ++it) {
        if (std::find(newListHero.begin(), newListHero.end(), *it) != newListHero.end())
            OnHeroUpdateHpEvent::trigger(*it);
        else
            onRemoveHero(*it);
    }
    std::vector<std::unique_ptr<RHero>> reordered;
    for (RHero* hero : newListHero) {
        auto found = std::find_if(listHero.begin(), listHero.end(), [hero](const auto& h) { return h.get() == hero; });
        if (found != listHero.end()) reordered.push_back(std::move(*found));
    }
    listHero = std::move(reordered);
}

bool Player::checkIsFirstGame() const { return engine::PlayerPrefs::getInt(kFirstGameKey, 0) != 0; }

void Player::playedFirstGame() {
    engine::PlayerPrefs::setInt(kFirstGameKey, 1);
    engine::PlayerPrefs::save();
}

BuffValue Player::sum(const std::string& key) const {
    return mPlayerBuff.getBuffValue(key) + mMagicCardBuff.getBuffValue(key);
}

BuffValue Player::getBuffValue(EntityType entity, StatType stat) const { return sum(buffKey(entity, stat)); }

BuffValue Player::getHeroBuff(StatType stat, Elemental elemental, Profession profession) const {
    return sum(buffKey(EntityType::Hero, stat)) + sum(buffKey(EntityType::Hero, stat, elemental)) +
           sum(buffKey(EntityType::Hero, stat, profession));
}

}  // namespace game
