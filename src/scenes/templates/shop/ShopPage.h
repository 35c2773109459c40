#pragma once
// The lobby's shop page and the windows of its offers.
#include "engine/core/GameObject.h"

namespace game::scenekit {

// The shop page's content, filling parent: offer entrances, diamond packs, gold, chests and the ad-free row.
engine::GameObject* buildShopPage(engine::Transform* parent);
// The chests given for ads, the relic-key chests, the free-first offers, the store packs sold a few times
// a week and the store's bundles, kShopChestsHeight tall, for below the page.
inline constexpr float kShopChestsHeight = 1600;
engine::GameObject* buildShopChests(engine::Transform* parent);
// The battle pass, memberships and deposit gift windows.
void registerShopPageTemplates();
// "ShopPage": the page alone, with the store and the granting running; ShopBattlePass and ShopMembership
// open that window over it.
void registerShopPageScene();

}  // namespace game::scenekit
