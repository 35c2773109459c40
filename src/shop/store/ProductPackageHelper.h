#pragma once
// Package lookups of the shop; so far the reward type whose icon stands for a price's currency.
#include "src/data/design/CurrencyType.h"
#include "src/data/design/RewardType.h"

namespace game {

class ProductPackageHelper {
public:
    ProductPackageHelper() = delete;

    // Currencies without an icon of their own show the diamond.
    static RewardType currencyToRewardType(CurrencyType currency) {
        switch (currency) {
            case CurrencyType::Gold: return RewardType::Gold;
            case CurrencyType::Ad: return RewardType::Ad;
            case CurrencyType::Stamina: return RewardType::Stamina;
            case CurrencyType::GoldenKey: return RewardType::GoldenKey;
            case CurrencyType::DarkMazeDungeonTicket: return RewardType::DarkMazeDungeonTicket;
            case CurrencyType::BossHuntDungeonTicket: return RewardType::BossHuntDungeonTicket;
            case CurrencyType::NormalRelicChestKey: return RewardType::NormalRelicChestKey;
            case CurrencyType::SpecialRelicChestKey: return RewardType::SpecialRelicChestKey;
            default: return RewardType::Diamond;
        }
    }
};

}  // namespace game
