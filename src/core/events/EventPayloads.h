#pragma once
// The vocabulary of the event bus: one value record per event, copied to each listener. Records hold plain
// values, handles of scene units (engine::Ref, absent once the unit is destroyed) and non-owning pointers to
// design records and run records, which outlive the synchronous dispatch. `trigger` raises a fresh record.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/platform/Screen.h"
#include "src/core/events/AdFormat.h"
#include "src/core/events/EffectType.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/GameResult.h"
#include "src/core/events/MagicCardBuffEntry.h"
#include "src/core/events/PackageType.h"
#include "src/core/events/TileEvent.h"
#include "src/core/events/TutorialAction.h"
#include "src/core/utils/EnumNames.h"

namespace game {

class BonusCardAsset;
class DamageInfo;
class Enemy;
class HeroAsset;
class HeroBattleToon;
class Player;
class RelicAsset;
class RHero;
class WaveBonusAsset;

// The lobby page that became current.
enum class LobbyHud : int { Shop = 0, Hero = 1, Battle = 2, Talent = 3, Challenge = 4 };
template <>
struct EnumNameList<LobbyHud> {
    static constexpr std::array<std::string_view, 5> names{"Shop", "Hero", "Battle", "Talent", "Challenge"};
};

// ---- Records with fields ----

struct AdActionEvent {
    enum class AdAction : int { Show = 0, Hide = 1 };
    AdAction adAction = AdAction::Show;
    AdFormat adFormat = AdFormat::Interstitial;

    static void trigger(AdAction adAction, AdFormat adFormat) {
        EventManager::TriggerEvent(AdActionEvent{adAction, adFormat});
    }
};

struct PurchaseSuccessEvent {
    PackageType packageType = PackageType::None;

    // Names the package of the purchase in progress, as the store keeps it at the moment of the raise.
    static void trigger();
};

struct PurchaseFailedEvent {
    std::string pid;
    explicit PurchaseFailedEvent(std::string pid_) : pid(std::move(pid_)) {}
};

struct SubscriptionChangedEvent {
    std::string pid;
    explicit SubscriptionChangedEvent(std::string pid_) : pid(std::move(pid_)) {}
};

struct ScreenOrientationChangedEvent {
    engine::ScreenOrientation screenOrientation = engine::ScreenOrientation::Portrait;
    explicit ScreenOrientationChangedEvent(engine::ScreenOrientation screenOrientation_)
        : screenOrientation(screenOrientation_) {}
};

struct IngameTutorialEvent {
    TutorialAction action = TutorialAction::Open;
    explicit IngameTutorialEvent(TutorialAction action_) : action(action_) {}
};

struct OnEnemyDieEvent {
    engine::Ref<Enemy> enemy;
    engine::Ref<HeroBattleToon> hero;  // the hero credited with the kill

    static void trigger(engine::Ref<Enemy> enemy, engine::Ref<HeroBattleToon> fromHero) {
        EventManager::TriggerEvent(OnEnemyDieEvent{enemy, fromHero});
    }
};

struct OnHeroDieEvent {
    engine::Ref<HeroBattleToon> hero;
    static void trigger(engine::Ref<HeroBattleToon> hero) { EventManager::TriggerEvent(OnHeroDieEvent{hero}); }
};

struct OnEnemyTakeDamageEvent {
    engine::Ref<Enemy> enemy;
    const DamageInfo* damageData = nullptr;  // the shared damage record: valid during the dispatch only
    EffectType effectSource = EffectType::None;

    static void trigger(engine::Ref<Enemy> enemy, const DamageInfo* damageData, EffectType effectSource) {
        EventManager::TriggerEvent(OnEnemyTakeDamageEvent{enemy, damageData, effectSource});
    }
};

struct OnHeroTakeDamageEvent {
    engine::Ref<HeroBattleToon> hero;
    const DamageInfo* damageData = nullptr;  // the shared damage record: valid during the dispatch only
    EffectType effectSource = EffectType::None;

    static void trigger(engine::Ref<HeroBattleToon> hero, const DamageInfo* damageData, EffectType effectSource) {
        EventManager::TriggerEvent(OnHeroTakeDamageEvent{hero, damageData, effectSource});
    }
};

struct OnHeroUpdateHpEvent {
    RHero* hero = nullptr;
    static void trigger(RHero* hero) { EventManager::TriggerEvent(OnHeroUpdateHpEvent{hero}); }
};

struct OnUpdateHpAllHero {
    bool isHealing = false;
    static void trigger(bool isHealing) { EventManager::TriggerEvent(OnUpdateHpAllHero{isHealing}); }
};

struct OnRemoveHero {
    RHero* hero = nullptr;
    static void trigger(RHero* hero) { EventManager::TriggerEvent(OnRemoveHero{hero}); }
};

struct OnPurchaseHeroEvent {
    RHero* newHeroPurchased = nullptr;
    static void trigger(RHero* newHeroPurchased) { EventManager::TriggerEvent(OnPurchaseHeroEvent{newHeroPurchased}); }
};

// The card entries travel by value: the player may drop its own entry right after the raise.
struct OnPurchaseMagicCardEvent {
    MagicCardBuffEntry newCardStarHolderPurchased;
    static void trigger(MagicCardBuffEntry newCardStarHolderPurchased) {
        EventManager::TriggerEvent(OnPurchaseMagicCardEvent{newCardStarHolderPurchased});
    }
};

struct OnRemoveMagicCard {
    MagicCardBuffEntry cardStarHolder;
    static void trigger(MagicCardBuffEntry cardStarHolder) {
        EventManager::TriggerEvent(OnRemoveMagicCard{cardStarHolder});
    }
};

struct OnPurchaseBonusCard {
    const BonusCardAsset* asset = nullptr;
    std::function<void()> onComplete;
    bool checkVfx = false;

    static void trigger(const BonusCardAsset* asset, std::function<void()> onComplete, bool checkVfx) {
        EventManager::TriggerEvent(OnPurchaseBonusCard{asset, std::move(onComplete), checkVfx});
    }
};

struct OnToggleHeroicExplorerEvent {
    const HeroAsset* heroAsset = nullptr;
    std::int32_t power = 0;
    bool isSelected = false;

    static void trigger(const HeroAsset* heroCard, std::int32_t power, bool isSelected) {
        EventManager::TriggerEvent(OnToggleHeroicExplorerEvent{heroCard, power, isSelected});
    }
};

struct OnUpdateTicketFightLeft {
    std::int32_t amount = 0;
    static void trigger(std::int32_t amount) { EventManager::TriggerEvent(OnUpdateTicketFightLeft{amount}); }
};

struct OnRollingDice {
    bool isRolling = false;
    static void trigger(bool isRolling) { EventManager::TriggerEvent(OnRollingDice{isRolling}); }
};

struct OnHeroDataChanged {
    const HeroAsset* heroAsset = nullptr;
    static void trigger(const HeroAsset* heroAsset) { EventManager::TriggerEvent(OnHeroDataChanged{heroAsset}); }
};

struct OnRelicDataChanged {
    const RelicAsset* relicAsset = nullptr;
};

struct OnGameEnd {
    GameResult gameResult = GameResult::None;
};

struct OnGameplayPauseEvent {
    bool isPause = false;
};

struct OnPreShowingTileEvent {
    TileEvent tileEvent = TileEvent::None;
};

struct UpdateLobbyHudEvent {
    LobbyHud lobbyHud = LobbyHud::Shop;
};

struct OnPlayerRollDice {
    engine::Ref<Player> player;
    static void trigger(engine::Ref<Player> player) { EventManager::TriggerEvent(OnPlayerRollDice{player}); }
};

struct OnIngameGoldUpdated {
    std::int64_t gold = 0;
    engine::Vector3 pos;
    static void trigger(std::int64_t gold, engine::Vector3 pos) {
        EventManager::TriggerEvent(OnIngameGoldUpdated{gold, pos});
    }
};

struct OnBonusAssetAddedEvent {
    const WaveBonusAsset* asset = nullptr;
    static void trigger(const WaveBonusAsset* asset) { EventManager::TriggerEvent(OnBonusAssetAddedEvent{asset}); }
};

struct OnHeroReplacedEvent {
    std::int32_t indexInFormation = 0;
};

// ---- Signals without fields ----

#define ROLLBOUND_SIGNAL(Name) \
    struct Name {}
#define ROLLBOUND_SIGNAL_WITH_TRIGGER(Name)                           \
    struct Name {                                                     \
        static void trigger() { EventManager::TriggerEvent(Name{}); } \
    }

ROLLBOUND_SIGNAL_WITH_TRIGGER(CheckNotificationEvent);
ROLLBOUND_SIGNAL_WITH_TRIGGER(MoveCameraEvent);
ROLLBOUND_SIGNAL_WITH_TRIGGER(RollDiceComplete);
ROLLBOUND_SIGNAL_WITH_TRIGGER(SpawnEnemy);
ROLLBOUND_SIGNAL_WITH_TRIGGER(PlayerResourceUpdatedEvent);
ROLLBOUND_SIGNAL(MiniBattleVictoryEvent);
ROLLBOUND_SIGNAL(OnBoughtMagicCard);
ROLLBOUND_SIGNAL(OnClickCardRewardBossWorld);
ROLLBOUND_SIGNAL(OnGameInitializedEvent);
ROLLBOUND_SIGNAL(OnMainPlayerKilledEnemy);
ROLLBOUND_SIGNAL(OnProductPackageRewarded);
ROLLBOUND_SIGNAL(OnQuestClaimed);
ROLLBOUND_SIGNAL(OnSelectingItemChanged);
ROLLBOUND_SIGNAL(OnTimeScaleChangedEvent);
ROLLBOUND_SIGNAL(OnUserDataUpdated);
ROLLBOUND_SIGNAL(PopupRescureClosedEvent);
ROLLBOUND_SIGNAL(RaidTicketUpdatedEvent);
ROLLBOUND_SIGNAL(SelectingStageChangedEvent);
ROLLBOUND_SIGNAL(StaminaUpdatedEvent);
ROLLBOUND_SIGNAL(StartHeroesClaimedEvent);
ROLLBOUND_SIGNAL(UpdateMusicVolumeEvent);
ROLLBOUND_SIGNAL(UpdateSoundFxVolumeEvent);
ROLLBOUND_SIGNAL(UpdateUiInGameDiamond);
ROLLBOUND_SIGNAL(UpdateUiIngameCoinEvent);
ROLLBOUND_SIGNAL(UsernameUpdatedEvent);
ROLLBOUND_SIGNAL(IapItemLoadedEvent);
ROLLBOUND_SIGNAL(OnBossSpawnedEvent);
ROLLBOUND_SIGNAL(OnFormationIdChangedEvent);
ROLLBOUND_SIGNAL(OnIngameFateCardUpdatedEvent);
ROLLBOUND_SIGNAL(OnNewRoundStart);
ROLLBOUND_SIGNAL(OnPlayerHeartUpdatedEvent);
ROLLBOUND_SIGNAL(OnQuestStepCounted);

#undef ROLLBOUND_SIGNAL
#undef ROLLBOUND_SIGNAL_WITH_TRIGGER

}  // namespace game
