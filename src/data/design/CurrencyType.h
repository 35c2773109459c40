#pragma once

namespace game {

// The currency of a price.
enum class CurrencyType {
    Free = 0,
    Diamond = 1,
    Gold = 2,
    Iap = 3,
    Ad = 4,
    Event = 5,
    Stamina = 6,
    GoldenKey = 7,
    MagicRune = 8,
    RedBean = 9,
    ChallengeGorgeDungeonTicket = 10,
    DarkMazeDungeonTicket = 11,
    BossHuntDungeonTicket = 12,
    NormalRelicChestKey = 13,
    SpecialRelicChestKey = 14,
};

}  // namespace game
